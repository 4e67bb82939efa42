/*
 * Fills an Animator's states, triggers and integer tables from JSON layout fields. ReadAnimator
 * takes the sections in turn and uses ReadState and ReadStep for the nested parts. Bad input does
 * not stop the reading: it is skipped or replaced by a default, in many cases with a warning.
 * State names are checked at the end, because a state may name one that is read after it.
 */
#include "layout/AnimatorLayout.h"

#include <cstdlib>
#include <string>

#include "core/Log.h"
#include "layout/ComponentRegistry.h"
#include "layout/JsonRead.h"
#include "tween/Animator.h"

namespace engine {
namespace {

using nlohmann::json;
namespace jr = json_read;

// This list must match the keys ReadStep reads; a key missing here would be read and still be
// warned about.
bool IsStepKey(const std::string& key) {
    static const char* const kKeys[] = {"animation", "target", "to",      "duration",  "delay",
                                        "ease",      "join",   "vibrato", "elasticity"};
    for (const char* k : kKeys)
        if (key == k) return true;
    return false;
}

// Most defaults are the values a new Step starts with, passed in as fallbacks, so a key left out
// keeps the Step's own setting.
Animator::Step ReadStep(const json& j, const std::string& where) {
    Animator::Step s;
    for (const auto& [key, value] : j.items())
        if (!IsStepKey(key)) Log::Warning("Unknown key \"" + key + "\" of a step " + where);
    const std::string kind = jr::String(j, "animation", "scale");
    if (!TweenAnimation::ParseKind(kind, s.kind))
        Log::Warning("Unknown animation \"" + kind + "\" " + where);
    s.target = jr::String(j, "target");
    // The one "to" key is read both as a vector and as a colour, whatever the kind of animation.
    s.to = jr::Vector3(j, "to", s.to);
    s.toColor = jr::ColorValue(j, "to", s.toColor);
    s.duration = jr::Float(j, "duration", s.duration);
    s.delay = jr::Float(j, "delay", s.delay);
    const std::string ease = jr::String(j, "ease", "OutQuad");
    if (!ParseEase(ease.c_str(), s.ease)) Log::Warning("Unknown ease \"" + ease + "\" " + where);
    s.join = jr::Bool(j, "join", s.join);
    s.vibrato = jr::Int(j, "vibrato", s.vibrato);
    s.elasticity = jr::Float(j, "elasticity", s.elasticity);
    return s;
}

// A state is {"steps": [...], "loop": bool, "then": "State"} or just its steps.
Animator::State ReadState(const json& j, const std::string& where) {
    Animator::State state;
    // A bare array is the list of steps itself, and loop and then keep their initial values. For
    // an object the pointer moves to its "steps", or to null if it has none.
    const json* steps = &j;
    if (j.is_object()) {
        auto it = j.find("steps");
        steps = it == j.end() ? nullptr : &*it;
        state.loop = jr::Bool(j, "loop", false);
        state.then = jr::String(j, "then");
        for (const auto& [key, value] : j.items())
            if (key != "steps" && key != "loop" && key != "then")
                Log::Warning("Unknown key \"" + key + "\" " + where);
    }
    // Anything but an array leaves the state without steps, and entries that are not objects are
    // passed over without a warning.
    if (steps && steps->is_array())
        for (const json& step : *steps)
            if (step.is_object()) state.steps.push_back(ReadStep(step, where));
    return state;
}

}  // namespace

void ReadAnimator(Animator& a, const FieldReader& f) {
    const std::string on = "of the Animator on " + f.object().name();
    if (const json* states = f.Value("states"); states && states->is_object())
        for (const auto& [name, state] : states->items())
            a.states[name] = ReadState(state, "in state " + name + " " + on);
    if (const json* triggers = f.Value("triggers"); triggers && triggers->is_object())
        for (const auto& [name, state] : triggers->items())
            if (state.is_string()) a.triggers[name] = state.get<std::string>();
    if (const json* integers = f.Value("integers"); integers && integers->is_object()) {
        for (const auto& [name, values] : integers->items()) {
            // The entry is created even if none of its values turn out to be usable.
            auto& chosen = a.integerStates[name];
            for (const auto& [value, state] : values.items()) {
                char* end = nullptr;
                const long n = std::strtol(value.c_str(), &end, 10);
                // JSON keys are strings, so the number has to be parsed from text. "3" is
                // accepted, "3x" stops at the x, and an empty key leaves the end pointer at the
                // start.
                if (end == value.c_str() || *end != '\0' || !state.is_string())
                    Log::Warning("Integer " + name + " value \"" + value + "\" " + on +
                                 " is not a whole number naming a state");
                else
                    chosen[static_cast<int>(n)] = state.get<std::string>();
            }
        }
    }
    a.entryState = f.String("entry");

    // An empty name means no state was given and passes. A missing state only causes a warning;
    // the name stays in the table.
    auto check = [&](const std::string& state, const std::string& use) {
        if (!state.empty() && !a.states.count(state))
            Log::Warning(use + " " + on + " names a missing state \"" + state + "\"");
    };
    check(a.entryState, "The entry");
    for (const auto& [trigger, state] : a.triggers) check(state, "Trigger " + trigger);
    for (const auto& [name, values] : a.integerStates)
        for (const auto& [value, state] : values) check(state, "Integer " + name);
    for (const auto& [name, state] : a.states) check(state.then, "State " + name);
}

}  // namespace engine
