#pragma once
// The broadphase the Bullet scene runs on: boxes filed in a uniform grid of cells. Bullet's own
// tree broadphase walked its whole tree of moving objects every step and put each moved one back
// from near the root, through nodes all over the heap; with many moving carts most of a step
// waited on memory, and the cost per cart grew with their number. Here a box that moved is
// checked against the boxes in its own cells only, and one that moved within its cells changes
// nothing but itself. A pair is in the cache exactly while the two boxes overlap.
//
// Part of the Bullet adapter: only BulletScene.cpp and its tests include it.

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class GridBroadphase final : public btBroadphaseInterface {
public:
    // cellSize: the edge of a cell in metres, a little more than a train's cart or a station.
    explicit GridBroadphase(float cellSize = 32);
    ~GridBroadphase() override;
    GridBroadphase(const GridBroadphase&) = delete;
    GridBroadphase& operator=(const GridBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    // Adds the pairs that began and removes those that ended since the last call.
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return pairs_.get(); }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return pairs_.get(); }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

private:
    // The cells a box covers, inclusive, per axis.
    struct CellBox {
        std::array<int, 3> min{}, max{};
        bool operator==(const CellBox&) const = default;
    };
    struct Cell;
    // A box in at most this many cells keeps them at hand, so a move looks nothing up.
    static constexpr int KeptCells = 8;
    // A move and a pair test read the box and the fields before kept: its first 120 bytes.
    struct Proxy final : btBroadphaseProxy {
        // The box before its first move since the last pair pass; fresh: it has none yet.
        btVector3 wasMin, wasMax;
        bool fresh = true;
        bool moved = false;  // on moved_ until the next pair pass
        bool large = false;  // covers too many cells to be filed: kept in large_ instead
        bool live = false;
        CellBox cells;
        int keptCount = 0;
        std::uint32_t seen = 0;               // the last query that visited it
        std::array<Cell*, KeptCells> kept{};  // its cells, when they are no more than KeptCells
    };
    struct Cell {
        std::vector<Proxy*> boxes;
    };

    CellBox cellsOf(const btVector3& min, const btVector3& max) const;
    static bool tooLarge(const CellBox& box);
    static std::uint64_t key(int x, int y, int z);
    void file(Proxy& proxy);
    void unfile(Proxy& proxy);
    void markMoved(Proxy& proxy);
    Cell& cellAt(std::uint64_t key);
    // Calls visit for each cell the box is filed in.
    template <class Visit>
    void forEachCell(Proxy& proxy, Visit&& visit);
    void pairWithNeighbours(Proxy& proxy);
    // Whether two boxes overlapped at the last pair pass, so the cache has judged their pair.
    static bool metBefore(const Proxy& a, const Proxy& b);
    [[gnu::always_inline]] inline void fetchAhead(std::size_t i) const;
    // Calls visit once for every live box that may overlap [min, max], in a fixed order.
    template <class Visit>
    void visitNear(const btVector3& min, const btVector3& max, Visit&& visit);

    float cellSize_;
    std::unique_ptr<btHashedOverlappingPairCache> pairs_;
    std::deque<Proxy> proxies_;  // never moves an element: Bullet keeps pointers to them
    std::vector<Proxy*> free_;
    // A cell is in the map while a box is filed in it; an emptied one waits among the spares,
    // with its list's room, for the next new cell, so boxes moving on never allocate. Nodes
    // keep their place in memory either way, which the boxes' kept cells rely on.
    std::unordered_map<std::uint64_t, Cell> cells_;
    std::vector<std::unordered_map<std::uint64_t, Cell>::node_type> spare_;
    std::vector<Proxy*> large_;
    std::vector<Proxy*> moved_;
    int nextId_ = 1;
    std::uint32_t query_ = 0;
};

}  // namespace engine
