#include "board/SharedFolderRules.h"

namespace velkaris::board {

namespace {

// What the folder's owner and the saver put there themselves is theirs to use; what a third user
// put in a folder that user shares with others may be a trap.
bool PutThereByAThirdUser(uid_t owner, const struct stat& folder, uid_t saver) noexcept
{
    return owner != saver && owner != folder.st_uid;
}

std::error_code Refused() noexcept
{
    return std::make_error_code(std::errc::permission_denied);
}

}  // namespace

std::error_code MayFollowLink(const struct stat& link, const struct stat& folder, uid_t saver) noexcept
{
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return shared && PutThereByAThirdUser(link.st_uid, folder, saver) ? Refused() : std::error_code{};
}

std::error_code MayWriteExistingFile(const struct stat& file, const struct stat& folder, uid_t saver) noexcept
{
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & (S_IWOTH | S_IWGRP)) != 0;
    return shared && PutThereByAThirdUser(file.st_uid, folder, saver) ? Refused() : std::error_code{};
}

}  // namespace velkaris::board
