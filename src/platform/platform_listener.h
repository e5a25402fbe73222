#pragma once

#include <cstdint>
#include <string>

namespace bxxl {

// Who is waiting for a head picture. Any other value delivers nothing.
enum class HeadTarget : int32_t {
    Own = 0,
    PlayerRow = 1,
    ChatLine = 2,
    UnionList = 5,
    UnionManage = 6,
    UnionApplicants = 7,
    UnionMembers = 8,
};

// How the platform reaches the screens above it. Called on the main thread.
class PlatformListener {
public:
    virtual ~PlatformListener() = default;

    // An empty path means that the role has no picture.
    virtual void deliverHead(HeadTarget target, int roleId, const std::string& path) = 0;
    virtual void onOwnHeadChanged() = 0;
    virtual void onPaid() = 0;
    virtual void onExitRequested() = 0;
};

void setPlatformListener(PlatformListener* listener);
// Null while no application runs.
PlatformListener* platformListener();

}  // namespace bxxl
