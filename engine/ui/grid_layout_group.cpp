#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::FlexibleCount(int axis) const {
  float step = cellSize[axis] + spacing[axis];
  if (step <= 0) return INT_MAX;
  float free = OwnSize(axis) - float(PaddingOf(axis)) + spacing[axis] + 0.001f;
  return std::max(1, int(std::floor(free / step)));
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  int n = int(rectChildren().size());
  int count = std::max(1, constraintCount);
  float pad = float(PaddingOf(axis));
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) minColumns = preferredColumns = count;
    else if (constraint == Constraint::FixedRowCount) minColumns = preferredColumns = CeilDiv(n, count);
    else preferredColumns = int(std::ceil(std::sqrt(double(n))));
    float step = cellSize.x + spacing.x;
    SetTotals(0, pad + step * float(minColumns) - spacing.x, pad + step * float(preferredColumns) - spacing.x, -1);
    return;
  }
  int minRows;
  if (constraint == Constraint::FixedColumnCount) minRows = CeilDiv(n, count);
  else if (constraint == Constraint::FixedRowCount) minRows = count;
  else minRows = CeilDiv(n, FlexibleCount(0));
  float space = pad + (cellSize.y + spacing.y) * float(minRows) - spacing.y;
  SetTotals(1, space, space, -1);
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = rectChildren();
  if (axis == 0) {
    // Widths first, so that texts in the cells know them when heights are computed.
    for (RectTransform* c : children) {
      c->anchorMin = {0, 1};
      c->anchorMax = {0, 1};
      c->sizeDelta = cellSize;
    }
    return;
  }
  int n = int(children.size());
  int count = std::max(1, constraintCount);
  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    if (n > cellsX) cellsY = CeilDiv(n, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    if (n > cellsY) cellsX = CeilDiv(n, cellsY);
  } else {
    cellsX = FlexibleCount(0);
    cellsY = FlexibleCount(1);
  }
  int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
  int perMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMainAxis = cellsX;
    actualX = std::clamp(cellsX, 1, std::max(1, n));
    actualY = std::clamp(cellsY, 1, std::max(1, CeilDiv(n, perMainAxis)));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, std::max(1, n));
    actualX = std::clamp(cellsX, 1, std::max(1, CeilDiv(n, perMainAxis)));
  }
  Vec2 required{float(actualX) * cellSize.x + float(actualX - 1) * spacing.x,
                float(actualY) * cellSize.y + float(actualY - 1) * spacing.y};
  Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * float(x), cellSize.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * float(y), cellSize.y);
  }
}

}  // namespace engine
