#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/content/content_install.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"

namespace content_test {
namespace {

Transform* Child(GameObject* go, const std::string& path) { return go ? go->transform()->Find(path) : nullptr; }

struct TemplatesTest : ContentTest {
  void SetUp() override {
    ASSERT_TRUE(InstallContent(rt));
    ASSERT_TRUE(rt.scenes.OpenNow("panels"));
  }
};

TEST_F(TemplatesTest, OverridesByTheTemplatesIdsIncludingNestedInstances) {
  GameObject* dialog = GameObject::Find("Dialog");
  ASSERT_TRUE(dialog) << AllErrors();
  Transform* accept = Child(dialog, "Accept");
  ASSERT_TRUE(accept) << "the scene renames the panel's button";
  EXPECT_EQ(Child(dialog, "OkButton"), nullptr);
  Transform* caption = accept->Find("Caption");
  ASSERT_TRUE(caption);
  Label* text = caption->gameObject()->GetComponent<Label>();
  EXPECT_EQ(text->text, "ok") << "the panel's own override stays";
  EXPECT_EQ(text->color, (Color{0, 1, 0, 1})) << "the scene's override of a nested instance applies last";
  EXPECT_FALSE(caption->gameObject()->activeSelf());
  EXPECT_TRUE(Child(dialog, "Extra")) << "an instance may add children";

  GameObject* button = GameObject::Find("Button");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->GetComponent<Label>()->text, "Play");
  EXPECT_FALSE(Child(button, "Caption")->gameObject()->GetComponent<Label>()->enabled());
  Mover* own = button->GetComponent<Mover>();
  GameObject* watcher = GameObject::Find("Watcher");
  EXPECT_EQ(own->target.get(), Child(button, "Caption")->gameObject()) << "references inside a template stay inside the instance";
  EXPECT_EQ(own->partner.get(), watcher->GetComponent<Mover>()) << "an override may name an object of the scene";
  EXPECT_EQ(own->label, "scene");

  Mover* w = watcher->GetComponent<Mover>();
  EXPECT_EQ(w->target.get(), Child(button, "Caption")->gameObject());
  EXPECT_EQ(w->partner.get(), accept->gameObject()->GetComponent<Mover>());
  Mover* inner = accept->gameObject()->GetComponent<Mover>();
  EXPECT_NE(inner, own);
  EXPECT_EQ(inner->target.get(), caption->gameObject()) << "each instance refers to its own caption";
  EXPECT_EQ(inner->partner.get(), inner);
  EXPECT_EQ(inner->label, "template");
  EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(TemplatesTest, InstantiatingATemplateBuildsAFreshCopyEachTime) {
  GameObject* list = GameObject::Find("Watcher");
  TemplateRef button("UI/Button");
  EXPECT_EQ(button.name(), "Button");
  EXPECT_EQ(TemplateRef("UI/Panel").name(), "Panel");

  GameObject* a = Instantiate(button, list->transform());
  GameObject* b = Instantiate(button, Vec3(1, 2, 3), QuatFromEuler({0, 90, 0}));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->name(), "Button(Clone)");
  EXPECT_EQ(a->transform()->parent(), list->transform());
  EXPECT_EQ(b->transform()->position(), Vec3(1, 2, 3));
  Mover* ma = a->GetComponent<Mover>();
  Mover* mb = b->GetComponent<Mover>();
  EXPECT_TRUE(ma->targetAtAwake) << "Awake of a template copy sees its fields";
  EXPECT_EQ(ma->target.get(), Child(a, "Caption")->gameObject());
  EXPECT_EQ(mb->target.get(), Child(b, "Caption")->gameObject());
  EXPECT_EQ(mb->partner.get(), mb);

  // A panel copy holds its nested button with the panel's override.
  GameObject* panel = Instantiate(TemplateRef("UI/Panel"));
  ASSERT_TRUE(panel);
  EXPECT_EQ(Child(panel, "OkButton/Caption")->gameObject()->GetComponent<Label>()->text, "ok");

  errors.clear();
  EXPECT_EQ(Instantiate(TemplateRef("UI/Nope")), nullptr);
  EXPECT_TRUE(HasError("template 'UI/Nope' couldn't be loaded")) << AllErrors();
  EXPECT_EQ(Instantiate(TemplateRef()), nullptr);
  EXPECT_TRUE(HasError("the template is empty")) << AllErrors();
}

TEST_F(TemplatesTest, TemplateThatContainsItselfIsCut) {
  TempData data;
  data.Write("resources/Loop.prefab.json", R"({"id": 1, "name": "Loop", "children": [{"id": 2, "template": "Loop"}]})");
  rt.app.dataPath = data.path();
  GameObject* loop = Instantiate(TemplateRef("Loop"));
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->transform()->childCount(), 0);
  EXPECT_TRUE(HasError("template 'Loop' contains itself")) << AllErrors();
}

}  // namespace
}  // namespace content_test
