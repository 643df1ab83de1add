// The reasons a file cannot be read or written, as message ids; the platform's words only for the rare rest.
#include "files/FileReasons.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace vg {

std::optional<Message> NotAFileReason(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return Say(MessageId::ReasonFolder);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return Say(MessageId::ReasonDevice);
    if (S_ISFIFO(mode)) return Say(MessageId::ReasonPipe);
    if (S_ISSOCK(mode)) return Say(MessageId::ReasonSocket);
    return Say(MessageId::ReasonNotRegularFile);
}

Message ErrorReason(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC: return Say(MessageId::ReasonNoSpace);
    case EDQUOT: return Say(MessageId::ReasonQuotaUsedUp);
    case EACCES:
    case EPERM: return Say(MessageId::ReasonPermissionDenied);
    case EROFS: return Say(MessageId::ReasonReadOnlyFileSystem);
    case EFBIG: return Say(MessageId::ReasonFileSizeLimit);
    case ENOENT: return Say(MessageId::ReasonNoSuchFolder);
    case ENOTDIR: return Say(MessageId::ReasonPathNotAFolder);
    case EISDIR: return Say(MessageId::ReasonFolder);
    case ELOOP: return Say(MessageId::ReasonTooManyLinks);
    case ENAMETOOLONG: return Say(MessageId::ReasonNameTooLong);
    case EIO: return Say(MessageId::ReasonDeviceError);
    default: break;
    }
    // The platform's own words for the rare rest, begun in lower case as the others are.
    std::string text = std::strerror(errorNumber);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return Say(MessageId::ReasonPlatform, {std::move(text)});
}

}  // namespace vg
