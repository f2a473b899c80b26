// Transform math: parenting, world and local values, mirrors.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Log.h"
#include "engine/Math.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using enginetest::EngineTest;

// Rotations go through sines and cosines, so the values are only nearly exact. Angles are compared
// as plain numbers: 359.9999 does not count as 0.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The members are initialised after the EngineTest base, so its application already exists when
// the two objects are created. Both start as separate roots.
class TransformTest : public EngineTest {
protected:
    Transform* parent = GameObject::Create("parent")->transform();
    Transform* child = GameObject::Create("child")->transform();
};

TEST_F(TransformTest, ChildWorldValuesComposeTranslationRotationAndScale) {
    parent->SetLocalPosition({1.0f, 2.0f, 0.0f});
    parent->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    parent->SetLocalScale({2.0f, 2.0f, 1.0f});
    child->SetParent(parent, false);
    child->SetLocalPosition({1.0f, 0.0f, 3.0f});
    child->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});

    // Scale, then rotation, then translation: (1, 0, 3) doubles to (2, 0, 3), turns by 90 degrees
    // to (0, 2, 3) and moves by (1, 2, 0) to (1, 4, 3).
    ExpectNear(child->position(), {1.0f, 4.0f, 3.0f});
    ExpectNear(child->eulerAngles(), {0.0f, 0.0f, 120.0f});
    ExpectNear(child->lossyScale(), {2.0f, 2.0f, 1.0f});
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({0.5f, -0.25f, 0.0f})),
               {0.5f, -0.25f, 0.0f});
    // The same steps undone in reverse order lead back to the child's local position.
    ExpectNear(parent->InverseTransformPoint({1.0f, 4.0f, 3.0f}), {1.0f, 0.0f, 3.0f});
}

TEST_F(TransformTest, NegativeScaleMirrorsChildren) {
    parent->SetLocalScale({-1.0f, 1.0f, 1.0f});
    parent->SetLocalPosition({10.0f, 0.0f, 0.0f});
    child->SetParent(parent, false);
    child->SetLocalPosition({2.0f, 1.0f, 0.0f});
    // The mirrored x is subtracted: 10 - 2 = 8.
    ExpectNear(child->position(), {8.0f, 1.0f, 0.0f});
    ExpectNear(child->lossyScale(), {-1.0f, 1.0f, 1.0f});
    // Rotations compose without the mirror.
    child->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    ExpectNear(child->eulerAngles(), {0.0f, 0.0f, 45.0f});
    // Setting a world position divides by the mirror as well: (7 - 10) / -1 = 3.
    child->SetPosition({7.0f, 3.0f, 0.0f});
    ExpectNear(child->localPosition(), {3.0f, 3.0f, 0.0f});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalOnes) {
    parent->SetLocalPosition({5.0f, 5.0f, 0.0f});
    parent->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    parent->SetLocalScale({2.0f, 2.0f, 1.0f});
    child->SetLocalPosition({7.0f, 5.0f, 1.0f});

    // Without the second argument the world values are kept and the local ones worked out anew.
    // The offset (2, 0) from the parent turns back by 90 degrees to (0, -2) and halves to (0, -1);
    // the angle 0 - 90 is stored as 270.
    child->SetParent(parent);
    ExpectNear(child->position(), {7.0f, 5.0f, 1.0f});
    ExpectNear(child->eulerAngles(), {0.0f, 0.0f, 0.0f});
    ExpectNear(child->localEulerAngles(), {0.0f, 0.0f, 270.0f});
    ExpectNear(child->localScale(), {0.5f, 0.5f, 1.0f});
    ExpectNear(child->localPosition(), {0.0f, -1.0f, 1.0f});

    child->SetParent(nullptr);
    ExpectNear(child->position(), {7.0f, 5.0f, 1.0f});
    ExpectNear(child->localScale(), {1.0f, 1.0f, 1.0f});

    // With false the local values stay and the child jumps: (7, 5) doubles to (14, 10), turns to
    // (-10, 14) and moves by (5, 5) to (-5, 19).
    child->SetParent(parent, false);
    ExpectNear(child->localPosition(), {7.0f, 5.0f, 1.0f});
    ExpectNear(child->position(), {-5.0f, 19.0f, 1.0f});
}

TEST_F(TransformTest, AnglesAreKeptInOneTurn) {
    struct Case {
        float in, out;
    };
    // Angles are stored from 0 up to but not including 360. The last case is the delicate one:
    // -1e-7f + 360 rounds to exactly 360 in float, so it needs a second wrap to become 0.
    for (const Case c : {Case{-90.0f, 270.0f}, Case{450.0f, 90.0f}, Case{360.0f, 0.0f},
                         Case{-720.0f, 0.0f}, Case{-1e-7f, 0.0f}}) {
        child->SetLocalEulerAngles({0.0f, 0.0f, c.in});
        EXPECT_NEAR(child->localEulerAngles().z, c.out, 1e-4f) << c.in;
    }
    // Any turn about the three axes reads back as itself.
    const Vector3 e{30.0f, 40.0f, 50.0f};
    // None of the angles is near 90, where different triples can describe the same turn, so
    // reading back must give these numbers.
    ExpectNear(engine::Matrix4x4::Rotation(e).RotationEuler(), e);
    child->SetEulerAngles(e);
    ExpectNear(child->eulerAngles(), e);
}

TEST_F(TransformTest, AParentWithZeroScaleCannotPlaceItsChild) {
    // A zero x scale flattens every local x to the same world x, so it cannot be inverted.
    // SetPosition then warns and leaves the local position alone.
    parent->SetLocalScale({0.0f, 1.0f, 1.0f});
    child->SetParent(parent, false);
    child->SetLocalPosition({1.0f, 1.0f, 0.0f});
    engine::LogCapture log;
    child->SetPosition({3.0f, 3.0f, 0.0f});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "zero scale"), 1);
    ExpectNear(child->localPosition(), {1.0f, 1.0f, 0.0f});
    // The inverse falls back to returning the point unchanged. The warnings were counted before
    // this call, so the test does not tell whether it logs one.
    ExpectNear(child->InverseTransformPoint({1.0f, 1.0f, 0.0f}), {1.0f, 1.0f, 0.0f});
}

TEST_F(TransformTest, RootAndAncestry) {
    child->SetParent(parent);
    Transform* grandchild = GameObject::Create("g")->transform();
    grandchild->SetParent(child);
    EXPECT_EQ(grandchild->root(), parent);
    EXPECT_TRUE(grandchild->IsChildOf(parent));
    // A transform counts as a child of itself, so callers that need a true descendant must rule
    // that out.
    EXPECT_TRUE(grandchild->IsChildOf(grandchild));
    EXPECT_FALSE(parent->IsChildOf(child));
    EXPECT_EQ(parent->GetSiblingIndex(), 0);
}

}  // namespace
