// The files a save keeps beside its target for a moment, and the clearing of those that killed saves left.
#pragma once

#include <string>

namespace vg {

// ".NAME.<random>.tmp" for the new file while it is renamed into place, ".NAME.<random>.old" for the old one's
// second name while the folder is flushed. Where that would be longer than the folder allows a name to be,
// ".<fingerprint of NAME>.<random>.tmp" and ".old" instead, so that every name a file can have can be saved.
std::string NameBeside(int folder, const std::string& name, const char* suffix);

// Removes from the folder what earlier saves of the same name left when they were killed half way: exact
// matches of NameBeside's pattern for this name that are regular files of the user's, untouched for over a
// minute. Younger ones may belong to a save running now; links and others' files are never touched.
void RemoveStrays(int folder, const std::string& name);

}  // namespace vg
