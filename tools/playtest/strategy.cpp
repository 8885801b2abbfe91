/*
 * Keeps a table of makers for strategies, and gives strategies shared ways to press a button,
 * notice a new view and read the instruction line. REGISTER_STRATEGY fills the table through enter
 * while static objects are initialised; makeAll later builds one strategy from each entry for a
 * session.
 */
#include "playtest/strategy.h"

#include <algorithm>
#include <map>

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace bloom {
namespace {

auto& makers() {
    // A local static exists by the first call to enter, whichever file's registration runs first.
    // The key sorts by rank and then name, so the order of registration does not matter.
    static std::map<std::pair<Strategy::Rank, std::string>, Strategy::Maker> byRank;
    return byRank;
}

}  // namespace

bool Strategy::enter(Rank rank, const char* name, Maker make) { return makers().insert({{rank, name}, make}).second; }

bool Strategy::pressShown(const Ref<Object>& button, float reading) {
    if (!button || !session.pointToPress(button)) return false;
    session.run(reading);
    // The button is looked at again because the frames just run may have taken it away.
    if (button) session.tryPress(button);
    session.run(0.2F);
    return true;
}

bool Strategy::newView() {
    const Ref<Camera> camera = Camera::main(world);
    Object* now = camera ? &camera->object() : nullptr;
    if (lastView_.get() == now) return false;
    lastView_ = now ? Ref<Object>(*now) : Ref<Object>();
    return true;
}

namespace {

constexpr float faintestWords = 0.3F;

// Whether a widget's own colour reaches the screen strongly enough to be read.
bool readable(const ShownWidget& item, float strength, vec2 screen) {
    const Area area = item.placement.onScreen().overlap(item.clip).overlap({vec2(0), screen});
    return strength * item.alpha >= faintestWords && area.size().x >= 1 && area.size().y >= 1;
}

std::string wordsOf(const Text& text) {
    std::vector<Letter> letters = readRichText(text.text);
    // A negative count means no limit. Whole letters are cut before encoding, so no UTF-8
    // character is split.
    if (text.shownLetters >= 0 && std::size_t(text.shownLetters) < letters.size())
        letters.resize(std::size_t(text.shownLetters));
    std::u32string plain;
    for (const Letter& letter : letters) plain += letter.code;
    return encodeUtf8(plain);
}

}  // namespace

bool Strategy::asked(std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words,
                               [&](std::string_view word) { return instruction().find(word) != std::string::npos; });
}

const std::string& Strategy::instruction() {
    // The widgets are searched once per moment; a second call within it gets the stored words. If
    // nothing readable is found, the earlier words stay.
    if (std::exchange(instructionRead_, session.moment()) == session.moment()) return instruction_;
    const Object* line = world.top().find("Overlay/InstructionLine");
    const vec2 screen = session.input().screenSize();
    for (const ShownWidget& item : session.shown())
        if (const auto* text = dynamic_cast<const Text*>(item.widget);
            text && line && item.widget->object().isWithin(*line) && readable(item, text->colour.a, screen))
            if (std::string shown = wordsOf(*text); !shown.empty()) instruction_ = std::move(shown);
    return instruction_;
}

std::vector<std::unique_ptr<Strategy>> Strategy::makeAll(Session& session) {
    std::vector<std::unique_ptr<Strategy>> all;
    for (const auto& [key, make] : makers()) all.push_back(make(session));
    return all;
}

}  // namespace bloom
