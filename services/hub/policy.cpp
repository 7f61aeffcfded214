#include "services/hub/policy.h"

void Policy::ResetForTests() {
  Ready.Clear();
  Shown.Clear();
  Error.Clear();
  Accepted.Clear();
  Revoked.Clear();
  Unknown.Clear();
}
