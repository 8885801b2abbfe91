/*
 * Sends formatted messages to standard error through one spdlog logger, which is made on first use
 * and shared by setLevel and write.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

spdlog::level::level_enum translate(Level level) {
    // Relies on both enums having the same order: warning is 2, and spdlog's debug, 1, plus 2 is
    // its warn, 3.
    return static_cast<spdlog::level::level_enum>(spdlog::level::debug + static_cast<int>(level));
}

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%l: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return instance;
}

}  // namespace

void setLevel(Level lowest) { logger().set_level(translate(lowest)); }

void write(Level level, fmt::string_view text, fmt::format_args arguments) {
    // Checked first so that a message below the lowest level is never formatted.
    if (logger().should_log(translate(level))) logger().log(translate(level), fmt::vformat(text, arguments));
}

}  // namespace engine::log
