#pragma once
// Detour's mesh and one query object; only platform/navigation includes it.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace platform::navigation_detail {

class DetourMesh {
public:
    DetourMesh() = default;
    ~DetourMesh();
    DetourMesh(const DetourMesh&) = delete;
    DetourMesh& operator=(const DetourMesh&) = delete;

    // Takes ownership of data (allocated with dtAlloc).
    bool Init(unsigned char* data, int size);

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
};

}  // namespace platform::navigation_detail
