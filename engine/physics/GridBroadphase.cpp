#include "engine/physics/GridBroadphase.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Prefetch.h"

namespace engine {

namespace {
// Cell numbers are kept within 21 bits an axis; boxes beyond share the outermost cells, which
// costs only tests, never a pair.
constexpr int CellLimit = (1 << 20) - 1;
// A box over more cells than this is not filed in cells: it is tested against every moved box.
constexpr long long MostCells = 64;
// A query over more cells than this visits every box instead.
constexpr long long MostQueryCells = 512;

int cellNumber(float at, float size) {
    const float cell = std::floor(at / size);
    if (!(cell >= float(-CellLimit))) return -CellLimit;  // also NaN
    if (!(cell <= float(CellLimit))) return CellLimit;
    return int(cell);
}

long long cellCount(const std::array<int, 3>& min, const std::array<int, 3>& max) {
    long long count = 1;
    for (int a = 0; a < 3; ++a) count *= (long long)(max[a]) - min[a] + 1;
    return count;
}

// Faces touching count. Written so that a box with a NaN bound overlaps nothing (Bullet's own
// test lets it overlap everything).
bool overlap(const btVector3& aMin, const btVector3& aMax, const btVector3& bMin, const btVector3& bMax) {
    for (int a = 0; a < 3; ++a)
        if (!(aMin[a] <= bMax[a] && bMin[a] <= aMax[a])) return false;
    return true;
}

bool overlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    return overlap(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}
}  // namespace

GridBroadphase::GridBroadphase(float cellSize)
    : cellSize_(cellSize), pairs_(std::make_unique<btHashedOverlappingPairCache>()) {}

GridBroadphase::~GridBroadphase() = default;

GridBroadphase::CellBox GridBroadphase::cellsOf(const btVector3& min, const btVector3& max) const {
    CellBox box;
    for (int a = 0; a < 3; ++a) {
        box.min[a] = cellNumber(min[a], cellSize_);
        box.max[a] = std::max(box.min[a], cellNumber(max[a], cellSize_));
    }
    return box;
}

bool GridBroadphase::tooLarge(const CellBox& box) {
    return cellCount(box.min, box.max) > MostCells;
}

std::uint64_t GridBroadphase::key(int x, int y, int z) {
    constexpr std::uint64_t bits = (1u << 21) - 1;
    return (std::uint64_t(x + CellLimit + 1) & bits) << 42 | (std::uint64_t(y + CellLimit + 1) & bits) << 21 |
           (std::uint64_t(z + CellLimit + 1) & bits);
}

void GridBroadphase::file(Proxy& proxy) {
    proxy.cells = cellsOf(proxy.m_aabbMin, proxy.m_aabbMax);
    proxy.large = tooLarge(proxy.cells);
    proxy.keptCount = 0;
    if (proxy.large) {
        large_.push_back(&proxy);
        return;
    }
    const CellBox& c = proxy.cells;
    const bool keep = cellCount(c.min, c.max) <= KeptCells;
    for (int x = c.min[0]; x <= c.max[0]; ++x)
        for (int y = c.min[1]; y <= c.max[1]; ++y)
            for (int z = c.min[2]; z <= c.max[2]; ++z) {
                Cell& cell = cellAt(key(x, y, z));
                cell.boxes.push_back(&proxy);
                if (keep) proxy.kept[proxy.keptCount++] = &cell;
            }
}

template <class Visit>
void GridBroadphase::forEachCell(Proxy& proxy, Visit&& visit) {
    const CellBox& c = proxy.cells;
    if (proxy.keptCount > 0) {
        int i = 0;
        for (int x = c.min[0]; x <= c.max[0]; ++x)
            for (int y = c.min[1]; y <= c.max[1]; ++y)
                for (int z = c.min[2]; z <= c.max[2]; ++z) visit(*proxy.kept[i++], x, y, z);
        return;
    }
    for (int x = c.min[0]; x <= c.max[0]; ++x)
        for (int y = c.min[1]; y <= c.max[1]; ++y)
            for (int z = c.min[2]; z <= c.max[2]; ++z) visit(cells_.at(key(x, y, z)), x, y, z);
}

void GridBroadphase::unfile(Proxy& proxy) {
    if (proxy.large) {
        std::erase(large_, &proxy);
        return;
    }
    forEachCell(proxy, [&](Cell& cell, int x, int y, int z) {
        std::erase(cell.boxes, &proxy);
        if (cell.boxes.empty()) spare_.push_back(cells_.extract(key(x, y, z)));
    });
}

GridBroadphase::Cell& GridBroadphase::cellAt(std::uint64_t k) {
    if (auto it = cells_.find(k); it != cells_.end()) return it->second;
    if (spare_.empty()) return cells_[k];
    auto node = std::move(spare_.back());
    spare_.pop_back();
    node.key() = k;
    return cells_.insert(std::move(node)).position->second;
}

void GridBroadphase::markMoved(Proxy& proxy) {
    if (proxy.moved) return;
    proxy.moved = true;
    moved_.push_back(&proxy);
}

btBroadphaseProxy* GridBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int,
                                               void* userPtr, int collisionFilterGroup,
                                               int collisionFilterMask, btDispatcher*) {
    Proxy* proxy;
    if (free_.empty()) {
        proxy = &proxies_.emplace_back();
    } else {
        proxy = free_.back();
        free_.pop_back();
        *proxy = Proxy();
    }
    proxy->m_clientObject = userPtr;
    proxy->m_collisionFilterGroup = collisionFilterGroup;
    proxy->m_collisionFilterMask = collisionFilterMask;
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    proxy->m_uniqueId = nextId_++;  // the pair cache orders and hashes pairs by it
    proxy->live = true;
    file(*proxy);
    markMoved(*proxy);
    return proxy;
}

void GridBroadphase::destroyProxy(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
    auto& proxy = static_cast<Proxy&>(*handle);
    unfile(proxy);
    if (proxy.moved) std::erase(moved_, &proxy);
    pairs_->removeOverlappingPairsContainingProxy(&proxy, dispatcher);
    proxy.live = false;
    proxy.m_clientObject = nullptr;
    free_.push_back(&proxy);
}

void GridBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                             btDispatcher*) {
    auto& proxy = static_cast<Proxy&>(*handle);
    if (proxy.m_aabbMin == aabbMin && proxy.m_aabbMax == aabbMax) return;
    if (!proxy.moved) {
        proxy.wasMin = proxy.m_aabbMin;
        proxy.wasMax = proxy.m_aabbMax;
    }
    proxy.m_aabbMin = aabbMin;
    proxy.m_aabbMax = aabbMax;
    const CellBox cells = cellsOf(aabbMin, aabbMax);
    if (!(cells == proxy.cells)) {
        unfile(proxy);
        file(proxy);
    }
    markMoved(proxy);
}

void GridBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void GridBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin.setValue(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
    aabbMax.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
}

template <class Visit>
void GridBroadphase::visitNear(const btVector3& min, const btVector3& max, Visit&& visit) {
    const CellBox box = cellsOf(min, max);
    if (cellCount(box.min, box.max) > MostQueryCells) {
        for (Proxy& proxy : proxies_)
            if (proxy.live) visit(proxy);
        return;
    }
    // A box filed in several of the cells is visited once.
    ++query_;
    const auto once = [&](Proxy& proxy) {
        if (proxy.seen == query_) return;
        proxy.seen = query_;
        visit(proxy);
    };
    for (int x = box.min[0]; x <= box.max[0]; ++x)
        for (int y = box.min[1]; y <= box.max[1]; ++y)
            for (int z = box.min[2]; z <= box.max[2]; ++z) {
                auto cell = cells_.find(key(x, y, z));
                if (cell == cells_.end()) continue;
                for (Proxy* proxy : cell->second.boxes) once(*proxy);
            }
    for (Proxy* proxy : large_) once(*proxy);
}

void GridBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                             btBroadphaseRayCallback& callback, const btVector3& aabbMin,
                             const btVector3& aabbMax) {
    // aabbMin and aabbMax are the swept box's extents about the ray (zero for a plain ray).
    btVector3 low = rayFrom, high = rayFrom;
    low.setMin(rayTo);
    high.setMax(rayTo);
    visitNear(low + aabbMin, high + aabbMax, [&](Proxy& proxy) {
        btVector3 bounds[2] = {proxy.m_aabbMin - aabbMax, proxy.m_aabbMax - aabbMin};
        btScalar enter = 0;
        if (btRayAabb2(rayFrom, callback.m_rayDirectionInverse, callback.m_signs, bounds, enter, 0,
                       callback.m_lambda_max))
            callback.process(&proxy);
    });
}

void GridBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                              btBroadphaseAabbCallback& callback) {
    visitNear(aabbMin, aabbMax, [&](Proxy& proxy) {
        if (overlap(aabbMin, aabbMax, proxy.m_aabbMin, proxy.m_aabbMax)) callback.process(&proxy);
    });
}

bool GridBroadphase::metBefore(const Proxy& a, const Proxy& b) {
    if (a.fresh || b.fresh) return false;
    const btVector3& aMin = a.moved ? a.wasMin : a.m_aabbMin;
    const btVector3& aMax = a.moved ? a.wasMax : a.m_aabbMax;
    const btVector3& bMin = b.moved ? b.wasMin : b.m_aabbMin;
    const btVector3& bMax = b.moved ? b.wasMax : b.m_aabbMax;
    return overlap(aMin, aMax, bMin, bMax);
}

void GridBroadphase::pairWithNeighbours(Proxy& proxy) {
    // Only a pair that begins overlapping goes to the cache: one that overlapped before is in it
    // already, or was refused by its filter, which is asked again only when a box is added anew.
    const auto meet = [&](Proxy& other) {
        if (&other != &proxy && overlap(proxy, other) && !metBefore(proxy, other))
            pairs_->addOverlappingPair(&proxy, &other);
    };
    if (proxy.large) {
        for (Proxy& other : proxies_)
            if (other.live) meet(other);
        return;
    }
    const CellBox& c = proxy.cells;
    forEachCell(proxy, [&](Cell& cell, int x, int y, int z) {
        for (Proxy* other : cell.boxes) {
            // Two boxes sharing several cells meet in the first of them only: the cell of the
            // low corner of where they overlap.
            const bool first = (x == c.min[0] || x == other->cells.min[0]) &&
                               (y == c.min[1] || y == other->cells.min[1]) &&
                               (z == c.min[2] || z == other->cells.min[2]);
            if (first) meet(*other);
        }
    });
    for (Proxy* other : large_) meet(*other);
}

void GridBroadphase::fetchAhead(std::size_t i) const {
    // The moved boxes, their cells and the cells' lists lie apart in memory: asked for a few
    // boxes ahead, in stages as each pointer is known (see Prefetch.h).
    constexpr std::size_t first = 8, second = 4, third = 2;
    const std::size_t n = moved_.size();
    if (i + first < n) prefetch(moved_[i + first]);
    if (i + second < n) {
        const Proxy& p = *moved_[i + second];
        for (int c = 0; c < p.keptCount; ++c) prefetch(p.kept[c]);
    }
    if (i + third < n) {
        const Proxy& p = *moved_[i + third];
        for (int c = 0; c < p.keptCount; ++c)
            prefetch(p.kept[c]->boxes.data(), p.kept[c]->boxes.size() * sizeof(Proxy*));
    }
}

void GridBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    if (moved_.empty()) return;
    for (std::size_t i = 0; i < moved_.size(); ++i) {
        fetchAhead(i);
        pairWithNeighbours(*moved_[i]);
    }
    // Pairs of a moved box whose boxes came apart. Removing a pair puts the last one in its place.
    btBroadphasePairArray& pairs = pairs_->getOverlappingPairArray();
    for (int i = 0; i < pairs.size();) {
        const auto& a = static_cast<const Proxy&>(*pairs[i].m_pProxy0);
        const auto& b = static_cast<const Proxy&>(*pairs[i].m_pProxy1);
        if ((a.moved || b.moved) && !overlap(a, b)) {
            pairs_->removeOverlappingPair(pairs[i].m_pProxy0, pairs[i].m_pProxy1, dispatcher);
            continue;
        }
        ++i;
    }
    for (Proxy* proxy : moved_) {
        proxy->moved = false;
        proxy->fresh = false;
    }
    moved_.clear();
}

}  // namespace engine
