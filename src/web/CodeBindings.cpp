// The labyrinth code for the page's links: the core's codec (files/LabyrinthCode.h), so that a link the page makes
// is the code vantor-cli prints and the desktop game pastes.
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>
#include <variant>

#include "OutcomeObjects.h"
#include "files/LabyrinthCode.h"

namespace vg::web {

namespace {

using emscripten::val;

std::string EncodeCode(const std::string& bytes) { return EncodeLabyrinthCode(bytes); }

// {bytes: Uint8Array} for a code or a whole link, {refusal: message} when it holds none.
val DecodeCode(const std::string& codeOrLink) {
    const auto decoded = DecodeLabyrinthCode(codeOrLink);
    val result = val::object();
    if (const auto* refusal = std::get_if<Message>(&decoded)) {
        result.set("refusal", MessageObject(*refusal));
        return result;
    }
    const std::string& bytes = std::get<std::string>(decoded);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // A copy, so that the page's bytes outlive any growth of the wasm memory.
    result.set("bytes", val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), data)));
    return result;
}

}  // namespace

}  // namespace vg::web

EMSCRIPTEN_BINDINGS(vantor_labyrinth_code) {
    emscripten::function("encodeLabyrinthCode", &vg::web::EncodeCode);
    emscripten::function("decodeLabyrinthCode", &vg::web::DecodeCode);
    // The page's links reach the codec through the one core the page starts, which names itself here.
    EM_ASM({ globalThis.vantorLabyrinthCode = Module; });
}
