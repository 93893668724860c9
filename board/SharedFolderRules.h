#pragma once
// The rules a protected system applies in shared sticky folders such as /tmp, where anyone may
// create a file or a link under any name. A writer that resolves links or picks between replacing
// a file and writing into it must not go where such a system would refuse a plain write, whatever
// this machine's own settings are, or a name planted by another user could send a save into a
// file that the saver never meant to write, or leave the saved bytes in a file that other user owns.

#include <sys/stat.h>
#include <sys/types.h>

#include <system_error>

namespace velkaris::board {

// Whether saver may follow the symbolic link with status link that stands in the folder with
// status folder. Refused (EACCES) for a link in a sticky folder that others may write, owned by
// neither the saver nor the folder's owner; empty when it may be followed.
std::error_code MayFollowLink(const struct stat& link, const struct stat& folder, uid_t saver) noexcept;

// Whether saver may write the existing regular file with status file in the folder with status
// folder. Refused (EACCES) for a file in a sticky folder that others or its group may write, owned
// by neither the saver nor the folder's owner; empty when it may be written.
std::error_code MayWriteExistingFile(const struct stat& file, const struct stat& folder, uid_t saver) noexcept;

}  // namespace velkaris::board
