// The session's outcomes and messages as plain JavaScript objects, each named by its kind as in Outcome.h.
#pragma once

#include <emscripten/val.h>

#include "session/Outcome.h"
#include "texts/Message.h"

namespace vg::web {

// {id, args, parts, english}: the id as its number in MessageId, the arguments as numbers, {tenths}, strings or
// {command}, the nested parts the same way, and the whole in the core's English.
emscripten::val MessageObject(const Message& message);

// {effects: [{kind, ...}], turn, question: {id, text, caption} or null, replay: letters, settled}.
emscripten::val OutcomeObject(const Outcome& outcome);

}  // namespace vg::web
