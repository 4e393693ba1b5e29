/*
 * Sorts system error numbers into failure kinds and turns a kind into fixed words, which a
 * problem's text joins with its detail.
 */
#include "engine/settings/StoreFailure.h"

#include <cerrno>

namespace engine {

const char* playerWords(StoreFailure failure) {
    switch (failure) {
        case StoreFailure::None:
            return "";
        case StoreFailure::DiskFull:
            return "disk full";
        case StoreFailure::ReadOnly:
            return "read-only";
        case StoreFailure::Busy:
            return "another copy of the game is using the save";
        case StoreFailure::DiskError:
            // Leaves the switch for the final return, which also covers a value outside the
            // enumerators.
            break;
    }
    return "disk error";
}

StoreFailure failureOfErrno(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return StoreFailure::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return StoreFailure::ReadOnly;
        // Zero lands here too, so call this only after a failure: it never yields None.
        default:
            return StoreFailure::DiskError;
    }
}

std::string StoreProblem::text() const {
    std::string words = playerWords(cause);
    // Without this, an empty detail would read "disk full ()".
    if (detail.empty()) return words;
    return words + " (" + detail + ")";
}

}  // namespace engine
