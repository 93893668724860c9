#pragma once
// A file's access control list: the entries the kernel checks beside the mode, for other users and
// groups named one by one. A file that is replaced must take its list along, or the replacement
// opens to people the old file was closed to, and closes to people it was open to.

#include <sys/acl.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <type_traits>

namespace velkaris::board {

class AccessList {
public:
    // The list of the file at path, the owner's, group's and others' entries included, so that it
    // also describes a file that has nothing beyond its mode. Nothing where the file system keeps
    // no lists (why stays clear) or where the list cannot be read (why holds the reason).
    static std::optional<AccessList> Of(const std::filesystem::path& path, std::error_code& why);

    // The file's owning group gets no more than others have. For a replacement that has to go to
    // another group than the file it replaces: that group never had the old group's rights.
    void LimitOwningGroupToOthers();

    // Makes this the list of the open file fd, which also sets its read, write and execute bits
    // from the owner's, group's (or mask's) and others' entries, and drops any list the file got
    // from its folder. Empty when done, else the reason.
    std::error_code ApplyTo(int fd) const;

private:
    struct Release {
        void operator()(std::remove_pointer_t<acl_t>* list) const noexcept;
    };
    explicit AccessList(acl_t list) noexcept : list_(list) {}
    std::unique_ptr<std::remove_pointer_t<acl_t>, Release> list_;
};

}  // namespace velkaris::board
