#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/native/native_class.h"
#include "engine/native/native_messages.h"
#include "engine/native/native_object.h"
#include "engine/native/open_url.h"
#include "engine/native/platform_stand_ins.h"
#include "tests/native/log_capture.h"

using namespace engine;

namespace {

class InteropTest : public ::testing::Test {
 protected:
  Runtime rt;
  LogCapture log{rt};
};

TEST_F(InteropTest, StaticCallsPassArgumentsAndReturnTheKindAskedFor) {
  std::vector<std::string> seen;
  NativeClassDef def;
  def.staticMethods["ready"] = [](const NativeArgs&) { return NativeValue(true); };
  def.staticMethods["delay"] = [](const NativeArgs& a) { return NativeValue(std::get<int>(a[0]) * 2); };
  def.staticMethods["url"] = [](const NativeArgs&) { return NativeValue(std::string("https://x.org")); };
  def.staticMethods["listen"] = [&](const NativeArgs& a) {
    seen.push_back(std::get<std::string>(a[0]) + "/" + (std::get<bool>(a[1]) ? "on" : "off"));
    return NativeValue();
  };
  NativeClasses().Register("com.example.Plugin", std::move(def));

  auto cls = NativeClass::ForName("com.example.Plugin");
  EXPECT_TRUE(cls->CallStatic<bool>("ready"));
  EXPECT_EQ(cls->CallStatic<int>("delay", 21), 42);
  EXPECT_EQ(cls->CallStatic<std::string>("url"), "https://x.org");
  cls->CallStatic("listen", "Hub", true);
  EXPECT_EQ(seen, std::vector<std::string>{"Hub/on"});
}

TEST_F(InteropTest, EveryKindOfFailureIsANativeException) {
  NativeClassDef def;
  def.staticMethods["flag"] = [](const NativeArgs&) { return NativeValue(true); };
  def.staticMethods["boom"] = [](const NativeArgs&) -> NativeValue { throw std::runtime_error("plugin broke"); };
  def.staticMethods["odd"] = [](const NativeArgs&) -> NativeValue { throw 42; };
  NativeClasses().Register("com.example.Plugin", std::move(def));

  struct Case {
    const char* what;
    std::function<void()> call;
    const char* messagePart;
  } cases[] = {
      {"missing class", [] { NativeClass::ForName("com.example.Absent"); }, "com.example.Absent"},
      {"missing method", [] { NativeClass::ForName("com.example.Plugin")->CallStatic<bool>("nope"); }, "nope"},
      {"result of another kind", [] { NativeClass::ForName("com.example.Plugin")->CallStatic<int>("flag"); }, "returning int"},
      {"native code throws", [] { NativeClass::ForName("com.example.Plugin")->CallStatic("boom"); }, "plugin broke"},
      {"native code throws a non-exception", [] { NativeClass::ForName("com.example.Plugin")->CallStatic("odd"); }, "com.example.Plugin.odd"},
      {"class without constructor", [] { NativeObject::New("com.example.Plugin"); }, "cannot be instantiated"},
  };
  for (auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no exception";
    } catch (const NativeException& e) {
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST_F(InteropTest, PlatformMapObjectsKeepFirstInsertionOrder) {
  RegisterPlatformStandIns(NativeClasses());
  auto map = NativeObject::New(kPlatformHashMapClass);
  auto key = NativeObject::New(kPlatformStringClass, MakeNativeArgs("b"));
  EXPECT_FALSE(map->Call<NativeObjectRef>("put", key, "1"));
  map->Call<NativeObjectRef>("put", "a", "2");
  NativeObjectRef previous = map->Call<NativeObjectRef>("put", "b", "3");
  ASSERT_TRUE(previous);
  EXPECT_EQ(*previous->instance()->Text(), "1");
  auto* inst = static_cast<HashMapStandIn*>(map->instance());
  using Entries = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(inst->entries(), (Entries{{"b", "3"}, {"a", "2"}}));
  EXPECT_EQ(map->Call<int>("size"), 2);
}

struct Receiver : Component, NativeMessageReceiver {
  std::vector<std::string> got;
  NativeMessageTable table;
  Receiver() {
    table["onReply"] = [this](const std::string& a) { got.push_back("onReply:" + a); };
    table["onBroken"] = [](const std::string&) { throw std::runtime_error("bad reply"); };
  }
  const NativeMessageTable& nativeMessageTable() const override { return table; }
};

TEST_F(InteropTest, MessagesAreDeliveredBetweenFramesInOrder) {
  rt.scenes.RegisterBuilder("s", [](Scene&) { return true; });
  rt.scenes.OpenNow("s");
  auto* r = GameObject::Create("Hub")->AddComponent<Receiver>();

  SendNativeMessage("Hub", "onReply", "1");
  SendNativeMessage("Hub", "onReply", "2");
  EXPECT_TRUE(r->got.empty());
  rt.Step(1.0 / 60);
  EXPECT_EQ(r->got, (std::vector<std::string>{"onReply:1", "onReply:2"}));
}

TEST_F(InteropTest, UndeliverableOrFailingMessagesAreContained) {
  rt.scenes.RegisterBuilder("s", [](Scene&) { return true; });
  rt.scenes.OpenNow("s");
  auto* r = GameObject::Create("Hub")->AddComponent<Receiver>();

  SendNativeMessage("Nobody", "onReply", "x");
  SendNativeMessage("Hub", "onUnknown", "x");
  SendNativeMessage("Hub", "onBroken", "x");
  SendNativeMessage("Hub", "onReply", "after");
  rt.Step(1.0 / 60);
  EXPECT_EQ(log.CountType(LogType::Warning), 2);
  EXPECT_EQ(log.CountContaining("'Nobody'"), 1);
  EXPECT_EQ(log.CountContaining("'onUnknown'"), 1);
  EXPECT_EQ(log.CountType(LogType::Exception), 1);
  EXPECT_EQ(r->got, std::vector<std::string>{"onReply:after"});
}

TEST_F(InteropTest, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  rt.GetService<SystemBrowser>().launcher = [&](const std::string& u) {
    opened.push_back(u);
    return true;
  };
  struct Case {
    const char* url;
    bool accepted;
  } cases[] = {
      {"https://example.org/privacy?lang=en", true},
      {"HTTP://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--x", false},
      {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(OpenURL(c.url), c.accepted) << c.url;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy?lang=en", "HTTP://example.org"}));
  EXPECT_EQ(log.CountType(LogType::Error), 8);
}

}  // namespace
