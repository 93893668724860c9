/*
 * Defines the exceptions the asset code throws: a base that stores its message, and a macro that
 * stamps out subclasses. Each subclass inherits the string constructor and names itself through
 * KindName. The nesting lets a handler catch a whole family, for example EStreamError for read,
 * write, open and invalid-image failures.
 */
#pragma once
// Error kinds raised by the archive readers and collections. Every kind carries the exact text
// the user sees; callers show what() unchanged.

#include <exception>
#include <string>
#include <string_view>

namespace velkaris::assets {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }
    // Each kind below overrides this with its own class name, so a handler that catches a base
    // still learns the exact kind.
    virtual std::string_view KindName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

// #Kind turns the class name into the string KindName returns, and using Base::Base passes the
// message constructor down.
#define VELKARIS_ERROR_KIND(Kind, Base)                                        \
    class Kind : public Base {                                                 \
    public:                                                                    \
        using Base::Base;                                                      \
        std::string_view KindName() const noexcept override { return #Kind; } \
    };

VELKARIS_ERROR_KIND(EStreamError, Exception)
VELKARIS_ERROR_KIND(EFilerError, EStreamError)
VELKARIS_ERROR_KIND(EReadError, EFilerError)
VELKARIS_ERROR_KIND(EWriteError, EFilerError)
VELKARIS_ERROR_KIND(EInvalidImage, EFilerError)
VELKARIS_ERROR_KIND(EFOpenError, EStreamError)
VELKARIS_ERROR_KIND(EListError, Exception)
VELKARIS_ERROR_KIND(EConvertError, Exception)
VELKARIS_ERROR_KIND(EOutOfMemory, Exception)
VELKARIS_ERROR_KIND(EInvalidGraphic, Exception)
VELKARIS_ERROR_KIND(EInvalidGraphicOperation, Exception)
VELKARIS_ERROR_KIND(EOutOfResources, Exception)
VELKARIS_ERROR_KIND(EWaveStreamError, Exception)
VELKARIS_ERROR_KIND(EPictureCollectionError, Exception)
VELKARIS_ERROR_KIND(EWaveCollectionError, Exception)

#undef VELKARIS_ERROR_KIND

// The fixed texts shared by several readers.
inline constexpr std::string_view kStreamReadError = "Stream read error";
inline constexpr std::string_view kStreamWriteError = "Stream write error";
inline constexpr std::string_view kOutOfMemory = "Out of memory";

}  // namespace velkaris::assets
