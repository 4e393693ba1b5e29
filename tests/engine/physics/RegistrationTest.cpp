/*
 * Checks the type data behind components: names used in scene data must resolve to types and
 * fields in the global registry, and a type's rules must report bad values by field name. No world
 * or object is needed, as both tests work on the type descriptions.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;

namespace {

TEST(PhysicsTypes, SceneDataCanNameEveryTypeAndField) {
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"BoxCollider", {"isTrigger", "center", "size"}},
        {"SphereCollider", {"isTrigger", "center", "radius"}},
        {"CapsuleCollider", {"isTrigger", "center", "radius", "height", "direction"}},
        {"MeshCollider", {"isTrigger", "center", "convex"}},
        {"Rigidbody", {"mass", "drag", "angularDrag", "useGravity", "isKinematic", "freezeRotation"}},
        {"BoxCollider2D", {"isTrigger", "offset", "size"}},
        {"CircleCollider2D", {"isTrigger", "offset", "radius"}},
        {"Rigidbody2D", {"bodyType", "mass", "gravityScale", "linearDrag", "angularDrag", "freezeRotation"}},
    };
    for (const Case& c : cases) {
        const ComponentType* type = ComponentRegistry::global().find(c.type);
        // This must stop the test, because the field lookups below go through the pointer.
        ASSERT_NE(type, nullptr) << c.type;
        for (const char* field : c.fields) EXPECT_NE(type->field(field), nullptr) << c.type << "." << field;
    }
}

TEST(PhysicsTypes, RulesNameBadSizes) {
    BoxCollider box;
    // Only y is bad, and the report is expected to hold one failure naming the whole vector field,
    // not a component of it.
    box.size = {1, -1, 1};
    RuleReport report;
    componentTypeOf<BoxCollider>().check(box, report);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].field, "size");
}

}  // namespace
