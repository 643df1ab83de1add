// A replaced file's extended attributes carried over to the file that replaces it, its POSIX ACLs among them.
#pragma once

#include <sys/stat.h>

#include <string>

namespace vg {

// Copies every extended attribute of the file `name` in `folder` to the open file `to`, as far as the file
// system has them and the user may read and set each; the others are left out, and the save goes on. Nothing
// is copied when the name no longer holds the file `old` describes.
void CopyExtendedAttributes(int folder, const std::string& name, const struct stat& old, int to);

}  // namespace vg
