/*
 * Offers one function per level, each taking a format string tied to its argument types and
 * passing the packed arguments to a single write.
 */
#pragma once

#include <fmt/core.h>

namespace engine::log {

// The order matters: log.cpp turns these values into spdlog's by adding an offset.
enum class Level { debug, info, warning, error };

void setLevel(Level lowest);  // warnings and errors unless told otherwise
// The packed arguments refer to the caller's values, so they must be used before this returns.
void write(Level level, fmt::string_view text, fmt::format_args arguments);

template <class... A>
void debug(fmt::format_string<const A&...> text, const A&... arguments) {
    write(Level::debug, text, fmt::make_format_args(arguments...));
}
template <class... A>
void info(fmt::format_string<const A&...> text, const A&... arguments) {
    write(Level::info, text, fmt::make_format_args(arguments...));
}
template <class... A>
void warning(fmt::format_string<const A&...> text, const A&... arguments) {
    write(Level::warning, text, fmt::make_format_args(arguments...));
}
template <class... A>
void error(fmt::format_string<const A&...> text, const A&... arguments) {
    write(Level::error, text, fmt::make_format_args(arguments...));
}

}  // namespace engine::log
