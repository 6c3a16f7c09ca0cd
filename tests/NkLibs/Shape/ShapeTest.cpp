/*
 * Checks the hit tests, scaling, cloning and pooling of circles, rectangles and sectors. Several
 * cases loop over one shape of each kind through BaseShape, so the same expectations must hold for
 * all three. The fixture sets up NkAllocator first, because sectors are allocated from it.
 */
#include <gmock/gmock.h>

#include "NkLibs/Pool/NkAllocator.h"
#include "NkLibs/Shape/ShapeCircle.h"
#include "NkLibs/Shape/ShapeRectangle.h"
#include "NkLibs/Shape/ShapeSector.h"
#include "NkLibs/Utils/MathUtils.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/RecordingGameLog.h"

namespace NkLibs {
namespace {

class Shapes : public testing::Test {
 protected:
  Shapes() { NkAllocator::Init(std::make_shared<PoolDictionary>()); }

  static std::shared_ptr<ShapeSector> Sector(fix64 radius, fix64 angleRange) {
    auto sector = NkAllocator::Alloc<ShapeSector>();
    sector->radius = radius;
    sector->angleRange = angleRange;
    return sector;
  }

  static std::vector<std::shared_ptr<BaseShape>> OneOfEach() {
    return {ShapeCircle::Create(1), ShapeRectangle::Create(2, 3), Sector(2, 45)};
  }
};

TEST_F(Shapes, PointsOnAnEdgeMissButRectanglesThatTouchHit) {
  const auto circle = ShapeCircle::Create(2);
  EXPECT_FALSE(circle->TestInShape(fixV2(2, 0)));
  EXPECT_TRUE(circle->TestInShape(fixV2(1.9, 0)));

  // Centred on (5, 5), the box spans x 4 to 6 and y 3 to 7. The first rectangle meets it only at
  // corner (6, 7), the second only at (4, 3), and the third starts at 6.1, past the edge.
  const auto box = ShapeRectangle::Create(2, 4);
  box->SetLocation({5, 5});
  EXPECT_FALSE(box->TestInShape(fixV2(6, 5)));
  EXPECT_FALSE(box->TestInShape(fixV2(5, 3)));
  EXPECT_TRUE(box->TestInShape(fixV2(5.9, 6.9)));
  EXPECT_TRUE(box->TestInShape(fixRect(6, 7, 1, 1)));
  EXPECT_TRUE(box->TestInShape(fixRect(3, 2, 1, 1)));
  EXPECT_FALSE(box->TestInShape(fixRect(6.1, 5, 1, 1)));
}

TEST_F(Shapes, ScalesCompound) {
  for (const auto& shape : OneOfEach()) {
    shape->SetScale(2);
    EXPECT_FALSE(shape->TestInShape(fixV2(4.5, 0)));
    // SetScale multiplies the current size, so 2 and then 3 give 6: the circle's radius goes from
    // 1 to 2 to 6 and takes in a point about 5.7 away. GetScale reports only the last factor.
    shape->SetScale(3);
    EXPECT_TRUE(shape->TestInShape(fixV2(4.5, 3.5))) << shape->ToString();
    EXPECT_EQ(shape->GetScale(), 3);
  }
}

TEST_F(Shapes, AClonesHitsAreTheSame) {
  for (const auto& shape : OneOfEach()) {
    shape->SetLocation({1, 2});
    shape->direction = fixV2::up();
    shape->isSelfOrigin = true;
    shape->SetScale(2);
    const auto clone = shape->Clone();
    // The clone takes the scaled size as its own base, so its factor starts again at 1.
    EXPECT_EQ(clone->GetScale(), 1);
    for (int x = -8; x <= 8; ++x) {
      for (int y = -8; y <= 8; ++y) {
        ASSERT_EQ(clone->TestInShape(fixV2(x, y)), shape->TestInShape(fixV2(x, y)));
        ASSERT_EQ(clone->TestInShape(fixRect(x, y, 1, 1)), shape->TestInShape(fixRect(x, y, 1, 1)));
      }
    }
  }
}

TEST_F(Shapes, CopyingIntoAnotherKindWritesNothing) {
  const auto box = ShapeRectangle::Create(2, 3.5);
  const auto circle = ShapeCircle::Create(1);
  // Moved so that a location carried over to the box before the throw would show in its text.
  circle->SetLocation({7, 7});
  EXPECT_THROW(circle->CopyFrom(*box), NkBase::InvalidCastError);
  EXPECT_EQ(box->ToString(), "ShapeRectangle::pos:(0.0, 0.0),dir:(1.0, 0.0),width:2,height:3.5");
  EXPECT_EQ(circle->ToString(), "BaseShape,type:NkLibs.ShapeCircle");
}

TEST_F(Shapes, AKindWithoutCloneLogsAndGivesNull) {
  NkTest::RecordingGameLog log;
  EXPECT_EQ(BaseShape().Clone(), nullptr);
  EXPECT_THAT(log.lines, testing::ElementsAre("Error: 子类没有实现CloneNkLibs.BaseShape"));
}

TEST_F(Shapes, AReturnedShapeIsResetButNotAsNew) {
  for (const auto& shape : OneOfEach()) {
    shape->SetLocation({1, 0});
    shape->SetScale(2);
    NkAllocator::Release(shape);
    // A circle of radius 1 at the origin would contain (0.5, 0), so release must clear the size
    // too.
    EXPECT_FALSE(shape->TestInShape(fixV2(0.5, 0)));
    EXPECT_EQ(shape->location, fixV2::zero());
    // A new rectangle points to (1, 0) instead.
    EXPECT_EQ(shape->direction, fixV2::zero());
    EXPECT_EQ(shape->GetScale(), 1);
  }
  EXPECT_EQ(NkAllocator::Alloc<ShapeSector>()->angleRange, fix64::Pi);
}

TEST_F(Shapes, GeometryAllocatesNothing) {
  const auto shapes = OneOfEach();
  // Starts after the shapes are built, so that their own allocations are not counted.
  const NkTest::AllocationCounter allocations;
  const fixV2 point = MathUtils::RotateDir({3, 4}, MathUtils::SafeSqrMagnitude(1, 2));
  for (const auto& shape : shapes) {
    shape->TestInShape(point);
    shape->TestInShape(fixRect(point.x, point.y, 1, 1));
  }
  EXPECT_EQ(allocations.Count(), 0U);
}

}  // namespace
}  // namespace NkLibs
