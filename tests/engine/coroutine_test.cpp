#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

constexpr double kDt = 0.1;

struct Host : Component {};

struct CoroutineTest : ::testing::Test {
  Runtime rt;
  Host* host = nullptr;
  std::vector<std::string> steps;
  void SetUp() override {
    rt.log.set_echo(false);
    host = GameObject::Create("host")->AddComponent<Host>();
  }
};

Coroutine Waits(std::vector<std::string>* out) {
  out->push_back("begin");
  co_await NextFrame{};
  out->push_back("frame");
  co_await WaitForSeconds{0.25f};
  out->push_back("scaled");
  co_await WaitForSecondsRealtime{0.25f};
  out->push_back("real");
}

TEST_F(CoroutineTest, RunsToFirstWaitAtOnceThenResumesPerWait) {
  host->StartCoroutine(Waits(&steps));
  EXPECT_EQ(steps, std::vector<std::string>{"begin"});
  rt.Step(kDt);
  EXPECT_EQ(steps.back(), "frame");
  rt.RunFrames(2, kDt);  // 0.2 s: not yet 0.25
  EXPECT_EQ(steps.back(), "frame");
  rt.Step(kDt);
  EXPECT_EQ(steps.back(), "scaled");
  rt.RunFrames(3, kDt);
  EXPECT_EQ(steps.back(), "real");
}

TEST_F(CoroutineTest, RealTimeWaitsRunAtTimeScaleZeroScaledOnesDoNot) {
  std::vector<std::string> a, b;
  auto scaled = [](std::vector<std::string>* out) -> Coroutine {
    co_await WaitForSeconds{0.1f};
    out->push_back("done");
  };
  auto real = [](std::vector<std::string>* out) -> Coroutine {
    co_await WaitForSecondsRealtime{0.1f};
    out->push_back("done");
  };
  Time::set_timeScale(0);
  host->StartCoroutine(scaled(&a));
  host->StartCoroutine(real(&b));
  rt.RunFrames(5, kDt);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b.size(), 1u);
}

TEST_F(CoroutineTest, StopsWhenObjectDeactivatedOrDestroyed) {
  auto loop = [](int* n) -> Coroutine {
    while (true) {
      ++*n;
      co_await NextFrame{};
    }
  };
  int deactivated = 0, destroyed = 0;
  host->StartCoroutine(loop(&deactivated));
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  other->StartCoroutine(loop(&destroyed));
  rt.Step(kDt);
  host->gameObject()->SetActive(false);
  Destroy(other->gameObject());
  rt.RunFrames(3, kDt);
  host->gameObject()->SetActive(true);  // reactivation does not revive it
  rt.RunFrames(3, kDt);
  EXPECT_EQ(deactivated, 2);
  EXPECT_EQ(destroyed, 2) << "an object marked for destruction runs no more steps";
  EXPECT_EQ(rt.coroutines.Count(), 0u);
}

TEST_F(CoroutineTest, WaitsForConditionsOperationsAndOtherRoutines) {
  bool flag = false;
  auto op = std::make_shared<AsyncOperation>();
  auto child = [](std::vector<std::string>* out) -> Coroutine {
    co_await NextFrame{};
    out->push_back("child");
  };
  auto parent = [&](std::vector<std::string>* out) -> Coroutine {
    co_await WaitUntil{[&] { return flag; }};
    out->push_back("condition");
    co_await op;
    out->push_back("operation");
    co_await host->StartCoroutine(child(out));
    out->push_back("after child");
  };
  host->StartCoroutine(parent(&steps));
  rt.RunFrames(2, kDt);
  EXPECT_TRUE(steps.empty());
  flag = true;
  rt.Step(kDt);
  op->Finish();
  rt.RunFrames(3, kDt);
  EXPECT_EQ(steps, (std::vector<std::string>{"condition", "operation", "child", "after child"}));
}

TEST_F(CoroutineTest, ExceptionEndsOnlyThatRoutine) {
  std::vector<std::string> logs;
  rt.log.messageReceived.Add([&](const std::string& m, const std::string&, LogType) { logs.push_back(m); });
  auto bad = []() -> Coroutine {
    co_await NextFrame{};
    throw std::runtime_error("broken step");
  };
  host->StartCoroutine(bad());
  host->StartCoroutine(Waits(&steps));
  rt.RunFrames(2, kDt);
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs[0].find("broken step"), std::string::npos);
  EXPECT_EQ(steps.back(), "frame");
}

}  // namespace
