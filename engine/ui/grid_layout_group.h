#pragma once
// Arranges children in a grid of equal cells, filled row by row (or column by column).
//
//   auto* grid = go->AddComponent<GridLayoutGroup>();
//   grid->cellSize = {160, 160}; grid->spacing = {10, 10};
//   grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount; grid->constraintCount = 4;
#include "engine/core/math.h"
#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 private:
  int FlexibleCount(int axis) const;
};

}  // namespace engine
