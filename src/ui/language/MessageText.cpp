#include "language/MessageText.h"

#include "language/CoreTexts.h"
#include "texts/EnglishText.h"

namespace vg::ui {

QString MessageText(const Message& message) {
    if (message.id == MessageId::Relayed) return CoreFeedback(EnglishText(message));
    return CoreText(EnglishText(message));
}

}  // namespace vg::ui
