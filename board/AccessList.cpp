/*
 * Wraps libacl calls: Of reads a file's access list into a handle that Release frees,
 * LimitOwningGroupToOthers edits the owning group's entry of that list, and ApplyTo writes it onto
 * an open descriptor, with failures reported as error codes taken from errno.
 */
#include "board/AccessList.h"

#include <acl/libacl.h>

#include <cerrno>

#include "board/SystemError.h"

namespace velkaris::board {

namespace {

// The permissions of the list's first entry of that kind; nothing when it has none.
acl_permset_t PermissionsOf(acl_t list, acl_tag_t kind) noexcept
{
    acl_entry_t entry = nullptr;
    // acl_get_entry answers 1 while it finds an entry, 0 past the last and -1 on error, so the
    // walk stops on either; entries whose tag or permissions cannot be read are passed over.
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(list, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        acl_permset_t permissions = nullptr;
        if (acl_get_tag_type(entry, &tag) == 0 && tag == kind && acl_get_permset(entry, &permissions) == 0) {
            return permissions;
        }
    }
    return nullptr;
}

}  // namespace

void AccessList::Release::operator()(std::remove_pointer_t<acl_t>* list) const noexcept
{
    acl_free(list);
}

std::optional<AccessList> AccessList::Of(const std::filesystem::path& path, std::error_code& why)
{
    why.clear();
    acl_t list = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (list == nullptr) {
        // ENOTSUP means the file system keeps no lists, which is not an error, so why stays
        // cleared.
        if (errno != ENOTSUP) {
            why = LastSystemError();
        }
        return std::nullopt;
    }
    return AccessList(list);
}

void AccessList::LimitOwningGroupToOthers()
{
    const acl_permset_t group = PermissionsOf(list_.get(), ACL_GROUP_OBJ);
    const acl_permset_t others = PermissionsOf(list_.get(), ACL_OTHER);
    if (group == nullptr || others == nullptr) {
        return;
    }
    for (const acl_perm_t permission : {ACL_READ, ACL_WRITE, ACL_EXECUTE}) {
        // A permission others lack, or whose check fails, is removed from the group's entry; the
        // ones others have stay as the group had them.
        if (acl_get_perm(others, permission) != 1) {
            acl_delete_perm(group, permission);
        }
    }
}

std::error_code AccessList::ApplyTo(int fd) const
{
    if (acl_set_fd(fd, list_.get()) != 0) {
        return LastSystemError();
    }
    return {};
}

}  // namespace velkaris::board
