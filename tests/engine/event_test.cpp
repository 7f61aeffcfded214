/*
 * Checks the order, duplicate and removal rules of Event, and that a raise works on a snapshot of
 * its handlers. Handlers append to a log string, so one comparison shows which of them ran, how
 * often and in which order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/event.h"

using engine::Event;

namespace {

struct Listener {
  std::string* log;
  char id;
  void On() { *log += id; }
  void Other() { *log += char(id - 'a' + 'A'); }
};

std::string* g_log = nullptr;
void Free() { *g_log += 'f'; }

TEST(EventTest, DuplicatesCallTwiceAndRemovalTakesTheLastEqualHandler) {
  std::string log;
  g_log = &log;
  Listener a{&log, 'a'}, b{&log, 'b'};
  Event<> e;
  e.Add(&a, &Listener::On);
  e.Add(&b, &Listener::On);
  e.Add(&a, &Listener::Other);
  e.Add(&a, &Listener::On);
  e.Add(Free);
  e.Raise();
  EXPECT_EQ(log, "abAaf");

  log.clear();
  e.Remove(&a, &Listener::On);  // the last "a.On", not the first
  e.Remove(&b, &Listener::Other);  // not present: nothing happens
  e.Raise();
  EXPECT_EQ(log, "abAf");

  log.clear();
  e.Remove(Free);
  e.Remove(&a, &Listener::Other);
  e.Raise();
  EXPECT_EQ(log, "ab");
}

TEST(EventTest, RaiseCallsSnapshotSoHandlersMayEditTheList) {
  Event<int> e;
  std::string log;
  auto late = [&](int) { log += 'l'; };
  // The second argument, &log, is the key that Remove(&log) matches later; lambdas have no
  // equality to compare, so the handler needs one to be removable.
  e.Add(
      [&](int v) {
        log += std::to_string(v);
        e.Add(late);                  // added during the raise: not called now
        e.Remove(&log);               // removes itself: still called this time
      },
      &log);
  e.Raise(1);
  EXPECT_EQ(log, "1");
  e.Raise(2);
  EXPECT_EQ(log, "1l");
}

}  // namespace
