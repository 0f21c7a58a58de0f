/*
 * Builds a walkable mesh from boxes with Recast and answers nearest-point and path queries on it
 * with Detour. Build turns the boxes into triangles, marks which may be walked on, runs the Recast
 * steps and packs the result into a single Detour tile. The input and packed bytes of the last
 * successful build are kept under a lock, so an identical build can skip Recast. Queries go
 * through the DetourMesh a NavMesh owns, which holds the mesh, its query object and the filter.
 * Navigation owns the one mesh in use and frees it when another is set.
 */
#include "platform/navigation/NavMesh.h"

#include <Recast.h>

#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/navigation/detail/DetourMesh.h"
#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

namespace platform {
namespace {

struct BuildTuning {
    static constexpr float kEdgeMaxLength = 12.f;     // world units
    static constexpr float kEdgeMaxError = 1.3f;      // cells
    static constexpr int kRegionMinSize = 8;          // cells on a side
    static constexpr int kRegionMergeSize = 20;
    // Detour polygons hold at most 6 vertices, so this cannot be raised.
    static constexpr int kVertsPerPoly = 6;
    static constexpr float kDetailSampleCells = 6.f;
    static constexpr float kDetailMaxErrorCells = 1.f;
    static constexpr int kMaxQueryNodes = 2048;
    static constexpr unsigned short kWalkFlag = 1;     // the default filter rejects polygons without flags
};

struct QueryTuning {
    static constexpr float kStartExtent = 2.f;         // how far a start may lie off the area
    static constexpr std::array<float, 3> kTargetExtents{2.f, 10.f, 50.f};  // widening search for a target
    // A longer corridor of polygons is cut at this length and then counts as a partial path.
    static constexpr int kMaxPathPolys = 512;
    static constexpr int kMaxCorners = 512;
};

// One box as triangles whose normals point out of it.
void AddBox(const NavMeshBox& box, std::vector<float>& verts, std::vector<int>& tris) {
    int base = static_cast<int>(verts.size() / 3);
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sides: 5 is binary 101, which gives +x, -y, +z.
        Vector3 local((i & 1) ? box.halfExtents.x : -box.halfExtents.x, (i & 2) ? box.halfExtents.y : -box.halfExtents.y,
                      (i & 4) ? box.halfExtents.z : -box.halfExtents.z);
        Vector3 p = box.center + box.rotation * local;
        verts.insert(verts.end(), {p.x, p.y, p.z});
    }
    // Each face as a quad of corner indices, with its outward local axis.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    static constexpr float kOut[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    auto at = [&](int i) { return Vector3(verts[3 * (base + i)], verts[3 * (base + i) + 1], verts[3 * (base + i) + 2]); };
    for (int f = 0; f < 6; ++f) {
        const int* q = kFaces[f];
        Vector3 out = box.rotation * Vector3(kOut[f][0], kOut[f][1], kOut[f][2]);
        std::array<int, 4> c{q[0], q[1], q[2], q[3]};
        // Recast judges slope by the triangle's normal, so the winding decides whether a top face
        // can be walked on. Face 0 2 6 4 has its normal along +x but its outward axis is -x, so it
        // becomes 0 4 6 2.
        if (glm::dot(glm::cross(at(c[1]) - at(c[0]), at(c[2]) - at(c[0])), out) < 0.f) std::swap(c[1], c[3]);
        tris.insert(tris.end(), {base + c[0], base + c[1], base + c[2], base + c[0], base + c[2], base + c[3]});
    }
}

// The Recast pipeline's products, freed together.
struct RecastProducts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    // Recast's free functions accept null, so a run that stopped halfway is freed the same way.
    ~RecastProducts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Turns world units into cells. Height and radius round up and climb rounds down, which errs
// toward a larger agent that climbs less. With the defaults, height 2 over 0.1 gives 20 cells,
// climb 0.4 gives 4, and radius 0.4 over 0.2 gives 2.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const std::vector<float>& verts) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(BuildTuning::kEdgeMaxLength / s.cellSize);
    cfg.maxSimplificationError = BuildTuning::kEdgeMaxError;
    cfg.minRegionArea = BuildTuning::kRegionMinSize * BuildTuning::kRegionMinSize;
    cfg.mergeRegionArea = BuildTuning::kRegionMergeSize * BuildTuning::kRegionMergeSize;
    cfg.maxVertsPerPoly = BuildTuning::kVertsPerPoly;
    cfg.detailSampleDist = s.cellSize * BuildTuning::kDetailSampleCells;
    cfg.detailSampleMaxError = s.cellHeight * BuildTuning::kDetailMaxErrorCells;
    rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Each step reads what earlier ones made, so the order is fixed. Products go into out as soon as
// they are allocated, so its destructor frees them after an early return.
bool RunRecast(rcContext& ctx, const rcConfig& cfg, const std::vector<float>& verts, const std::vector<int>& tris,
               const std::vector<unsigned char>& areas, RecastProducts& out) {
    int nv = static_cast<int>(verts.size() / 3);
    int nt = static_cast<int>(tris.size() / 3);
    out.solid = rcAllocHeightfield();
    if (!out.solid || !rcCreateHeightfield(&ctx, *out.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return false;
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *out.solid, cfg.walkableClimb)) {
        return false;
    }
    // These filters rewrite span areas in place, and the compact heightfield below takes only
    // spans that are still walkable, so they must run before it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *out.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *out.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *out.solid);
    out.chf = rcAllocCompactHeightfield();
    if (!out.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *out.solid, *out.chf)) return false;
    // Pulls the walkable area back by the agent's radius, so that a path for the agent's centre
    // leaves room for its body at walls and edges.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *out.chf)) return false;
    // The monotone method needs no distance field. The border is 0 because the whole area is one
    // tile.
    if (!rcBuildRegionsMonotone(&ctx, *out.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
    out.cset = rcAllocContourSet();
    if (!out.cset || !rcBuildContours(&ctx, *out.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *out.cset)) return false;
    out.pmesh = rcAllocPolyMesh();
    if (!out.pmesh || !rcBuildPolyMesh(&ctx, *out.cset, cfg.maxVertsPerPoly, *out.pmesh)) return false;
    out.dmesh = rcAllocPolyMeshDetail();
    return out.dmesh &&
           rcBuildPolyMeshDetail(&ctx, *out.pmesh, *out.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *out.dmesh);
}

std::unique_ptr<navigation_detail::DetourMesh> MakeDetour(const rcConfig& cfg, const NavMeshBuildSettings& s,
                                                          RecastProducts& r, std::vector<unsigned char>& bytes) {
    if (r.pmesh->npolys == 0) return nullptr;
    for (int i = 0; i < r.pmesh->npolys; ++i) {
        // Recast leaves the flags at 0, and a polygon without flags is found by no query.
        if (r.pmesh->areas[i] == RC_WALKABLE_AREA) r.pmesh->flags[i] = BuildTuning::kWalkFlag;
    }
    dtNavMeshCreateParams params{};
    params.verts = r.pmesh->verts;
    params.vertCount = r.pmesh->nverts;
    params.polys = r.pmesh->polys;
    params.polyAreas = r.pmesh->areas;
    params.polyFlags = r.pmesh->flags;
    params.polyCount = r.pmesh->npolys;
    params.nvp = r.pmesh->nvp;
    params.detailMeshes = r.dmesh->meshes;
    params.detailVerts = r.dmesh->verts;
    params.detailVertsCount = r.dmesh->nverts;
    params.detailTris = r.dmesh->tris;
    params.detailTriCount = r.dmesh->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, r.pmesh->bmin);
    rcVcopy(params.bmax, r.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    // The copy has to be made before Init, which takes over data, may free it, and writes links
    // into it as the tile is added.
    bytes.assign(data, data + size);
    auto mesh = std::make_unique<navigation_detail::DetourMesh>();
    if (!mesh->Init(data, size)) return nullptr;
    return mesh;
}

// The last build's input and its Detour data: "Main" is loaded again for
// every level and builds the same park, which then costs a copy, not Recast.
struct LastBuild {
    std::mutex lock;
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    NavMeshBuildSettings settings;
    std::vector<unsigned char> data;
};

LastBuild& Last() {
    static LastBuild last;
    return last;
}

// Compares field by field. A field added to NavMeshBuildSettings must be added here too, or Build
// could hand back a mesh made with other settings.
bool SameSettings(const NavMeshBuildSettings& a, const NavMeshBuildSettings& b) {
    return a.cellSize == b.cellSize && a.cellHeight == b.cellHeight && a.agentRadius == b.agentRadius &&
           a.agentHeight == b.agentHeight && a.agentMaxClimb == b.agentMaxClimb && a.agentMaxSlope == b.agentMaxSlope;
}

std::unique_ptr<navigation_detail::DetourMesh> FromBytes(const std::vector<unsigned char>& bytes) {
    const int size = static_cast<int>(bytes.size());
    // Detour releases the block with dtFree, so it must come from dtAlloc and not from the vector.
    // The mesh gets its own copy and the cached bytes stay as they are.
    auto* data = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
    if (!data) return nullptr;
    std::memcpy(data, bytes.data(), bytes.size());
    auto mesh = std::make_unique<navigation_detail::DetourMesh>();
    if (!mesh->Init(data, size)) return nullptr;
    return mesh;
}

const float* F(const Vector3& v) { return &v.x; }

std::unique_ptr<NavMesh>& CurrentMesh() {
    static std::unique_ptr<NavMesh> mesh;
    return mesh;
}

}  // namespace

namespace navigation_detail {

DetourMesh::~DetourMesh() {
    // The query points into the mesh, so it goes first. Both calls accept null, which covers a
    // failed Init.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// Takes over data whatever the result, so the caller must not use or free it afterwards.
bool DetourMesh::Init(unsigned char* data, int size) {
    mesh = dtAllocNavMesh();
    // The mesh owns the data only once its tile was added.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return false;
    }
    query = dtAllocNavMeshQuery();
    return query && !dtStatusFailed(query->init(mesh, BuildTuning::kMaxQueryNodes));
}

}  // namespace navigation_detail

NavMesh::NavMesh(std::unique_ptr<navigation_detail::DetourMesh> mesh) : mesh_(std::move(mesh)) {}
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const std::vector<NavMeshBox>& boxes, const NavMeshBuildSettings& settings) {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    rcContext ctx(false);
    for (const NavMeshBox& box : boxes) {
        // Marks where this box's triangles begin. For a second box that is 12, so its indices
        // start at 36 in tris and its areas at 12.
        size_t first = tris.size() / 3;
        AddBox(box, verts, tris);
        areas.resize(tris.size() / 3, RC_NULL_AREA);
        if (!box.walkable) continue;
        // Marks only this box's triangles that face up within the slope limit. All vertices are
        // passed because the indices count from the start of verts.
        rcMarkWalkableTriangles(&ctx, settings.agentMaxSlope, verts.data(), static_cast<int>(verts.size() / 3),
                                tris.data() + 3 * first, static_cast<int>(tris.size() / 3 - first), areas.data() + first);
    }
    if (tris.empty()) return nullptr;
    LastBuild& last = Last();
    // Held to the end of the function, so the cached fields are compared and replaced as one.
    std::lock_guard guard(last.lock);
    if (!last.data.empty() && last.verts == verts && last.tris == tris && last.areas == areas &&
        SameSettings(last.settings, settings)) {
        if (auto detour = FromBytes(last.data)) return std::unique_ptr<NavMesh>(new NavMesh(std::move(detour)));
    }
    rcConfig cfg = MakeConfig(settings, verts);
    RecastProducts products;
    if (!RunRecast(ctx, cfg, verts, tris, areas, products)) return nullptr;
    std::vector<unsigned char> bytes;
    auto detour = MakeDetour(cfg, settings, products, bytes);
    if (!detour) return nullptr;
    // Only a build that worked gets here and replaces the cache. The moves come last because the
    // steps above read these vectors.
    last.verts = std::move(verts);
    last.tris = std::move(tris);
    last.areas = std::move(areas);
    last.settings = settings;
    last.data = std::move(bytes);
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(detour)));
}

bool NavMesh::SamplePosition(const Vector3& p, float maxDistance, Vector3* hit) const {
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    Vector3 nearest(0.f);
    if (dtStatusFailed(mesh_->query->findNearestPoly(F(p), extents, &mesh_->filter, &ref, &nearest.x)) || !ref) return false;
    // The search box reaches further at its corners: with maxDistance 2, a point off by 2 on each
    // axis is about 3.46 away and is turned down here.
    if (V3::Distance(nearest, p) > maxDistance) return false;
    if (hit) *hit = nearest;
    return true;
}

// Snaps both ends to the mesh, finds a corridor of polygons between them and pulls it tight into
// corners. True means at least one corner, which SetDestination relies on. A failure leaves path
// empty and Invalid.
bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath* path) const {
    path->corners.clear();
    path->status = NavMeshPathStatus::Invalid;
    dtNavMeshQuery& q = *mesh_->query;
    const dtQueryFilter& filter = mesh_->filter;
    const float startExtents[3] = {QueryTuning::kStartExtent, QueryTuning::kStartExtent, QueryTuning::kStartExtent};
    dtPolyRef startRef = 0;
    Vector3 start(0.f);
    if (dtStatusFailed(q.findNearestPoly(F(from), startExtents, &filter, &startRef, &start.x)) || !startRef) return false;
    dtPolyRef endRef = 0;
    Vector3 end(0.f);
    // The smallest box that finds a polygon wins, so a close target is not searched for widely. A
    // target 6 units off the area misses at 2 and is found at 10.
    for (float e : QueryTuning::kTargetExtents) {
        const float extents[3] = {e, e, e};
        if (!dtStatusFailed(q.findNearestPoly(F(to), extents, &filter, &endRef, &end.x)) && endRef) break;
    }
    if (!endRef) return false;
    std::array<dtPolyRef, QueryTuning::kMaxPathPolys> polys{};
    int npolys = 0;
    dtStatus status = q.findPath(startRef, endRef, F(start), F(end), &filter, polys.data(), &npolys, QueryTuning::kMaxPathPolys);
    if (dtStatusFailed(status) || npolys == 0) return false;
    // A corridor that ends on another polygon than endRef did not reach the target, even if the
    // status does not say so. npolys is above zero here, so the index is valid.
    bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[npolys - 1] != endRef;
    // Moves the end to the point of the last polygon nearest the target, so the corners finish on
    // the part that was reached.
    if (partial) q.closestPointOnPoly(polys[npolys - 1], F(end), &end.x, nullptr);
    std::array<float, 3 * QueryTuning::kMaxCorners> corners{};
    int ncorners = 0;
    if (dtStatusFailed(q.findStraightPath(F(start), F(end), polys.data(), npolys, corners.data(), nullptr, nullptr, &ncorners,
                                          QueryTuning::kMaxCorners))) {
        return false;
    }
    for (int i = 0; i < ncorners; ++i) path->corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    path->status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return !path->corners.empty();
}

int NavMesh::polygonCount() const {
    const dtNavMesh& nav = *mesh_->mesh;
    int count = 0;
    for (int i = 0; i < nav.getMaxTiles(); ++i) {
        const dtMeshTile* tile = nav.getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

std::vector<Vector3> NavMesh::Triangles() const {
    std::vector<Vector3> out;
    const dtNavMesh& nav = *mesh_->mesh;
    for (int t = 0; t < nav.getMaxTiles(); ++t) {
        const dtMeshTile* tile = nav.getTile(t);
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            auto vertex = [&](int k) {
                const float* v = &tile->verts[3 * poly.verts[k]];
                return Vector3(v[0], v[1], v[2]);
            };
            // Splits a convex polygon into a fan around its first vertex: 5 vertices give the
            // triangles 0 1 2, 0 2 3 and 0 3 4.
            for (int k = 2; k < poly.vertCount; ++k) out.insert(out.end(), {vertex(0), vertex(k - 1), vertex(k)});
        }
    }
    return out;
}

// The pointer is borrowed and dies with the next Set, so fetch it again instead of keeping it.
const NavMesh* Navigation::current() { return CurrentMesh().get(); }

void Navigation::Set(std::unique_ptr<NavMesh> mesh) { CurrentMesh() = std::move(mesh); }

}  // namespace platform
