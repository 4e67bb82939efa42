/*
 * Places templates with overrides and checks both the resulting objects and the exact warnings.
 * The fixture registers a small component and two templates, one nested in the other; each test
 * installs a warning collector, builds from JSON and compares. Overrides are addressed by object
 * path inside the template and merged over its fields, so what they leave out keeps the template's
 * value. Mistakes in the JSON are reported as warnings and do not stop the object or scene from
 * being built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempAssets.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Runtime.h"
#include "layout/ComponentRegistry.h"
#include "layout/SceneLoader.h"
#include "layout/SceneManager.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Selectable.h"
#include "ui/Text.h"

using namespace engine;
using engine_test::TempAssets;

namespace {

// A game component whose reader looks into the raw fields and declares them.
class Tally final : public Component {
  public:
    // Sum of the "counts" array, added up by the reader; it stays 0 when the key is absent.
    int total = 0;
};

// Collects warnings while alive.
class Warnings {
  public:
    // Replaces the global sink with one that keeps warnings and drops all other levels. The lambda
    // holds this object's address, so the collector has to stay in place until its destructor
    // restores the previous sink.
    Warnings() {
        previous_ = Log::SetSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Warning) seen.emplace_back(m);
        });
    }
    ~Warnings() { Log::SetSink(previous_); }
    std::vector<std::string> seen;

  private:
    Log::Sink previous_;
};

class TemplateOverrideTest : public ::testing::Test {
  protected:
    TemplateOverrideTest() {
        ComponentRegistry::Register<Tally>("Tally", [](Tally& t, const FieldReader& f) {
            // Keys read through the raw JSON are not noticed as used, so they are declared here;
            // otherwise "counts" would be warned about like the "extra" key in the last test.
            f.Declare({"counts"});
            for (const auto& v : f.json().value("counts", nlohmann::json::array()))
                t.total += v.get<int>();
        });
        assets.Template("Common/Badge", R"({"name": "Badge",
          "children": [{"name": "Count", "components": [{"type": "Text", "text": "0"}]}]})");
        // The button's targetGraphic points at Icon by default, which lets a test tell an
        // overridden reference from an untouched one. Badge is itself a template, so its Count can
        // be reached only through two levels.
        assets.Template("Common/Button", R"({"name": "Button", "rect": {"size": [300, 100]},
          "components": [{"type": "Image", "color": "#336699"},
                         {"type": "Button", "targetGraphic": "Icon"}],
          "children": [
            {"name": "Text", "components": [{"type": "Text", "text": "버튼", "size": 40,
                                             "color": "#112233"}]},
            {"name": "Icon", "components": [{"type": "Image"}]},
            {"name": "Box", "children": [{"name": "Shine", "components": [{"type": "Image"}]}]},
            {"template": "Common/Badge", "name": "Badge"}]})");
    }
    Runtime runtime;
    TempAssets assets;
};

TEST_F(TemplateOverrideTest, OverridesChangeTheTemplatesInsidesByPath) {
    Warnings warnings;
    GameObject* parent = GameObject::Create("Canvas");
    RectTransform::Ensure(*parent);
    // The empty path stands for the template's root. Two entries are wrong on purpose: "Nope"
    // matches no object, and Box/Shine has no Button to override. The last argument,
    // "scenes/Lobby", is the source name that the warnings quote.
    GameObject* ok = SceneLoader::InstantiateJson(nlohmann::json::parse(R"({
      "template": "Common/Button", "name": "Btn_ok",
      "overrides": {
        "":          {"active": true, "rect": {"pos": [0, -300]},
                      "components": {"Button": {"targetGraphic": "/Box/Shine"}}},
        "Text":      {"components": {"Text": {"text": "확인", "size": 54}}},
        "Icon":      {"active": false, "name": "Icon_off"},
        "Box/Shine": {"components": {"Image": {"color": "#FFFFFFAA"},
                                     "Button": {}}},
        "Badge/Count": {"components": {"Text": {"text": "3"}}},
        "Nope":      {"active": false}
      },
      "children": [{"name": "Extra", "components": [{"type": "Text", "text": "덤"}]}]})"),
                                                  parent, "scenes/Lobby");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->name(), "Btn_ok");
    EXPECT_TRUE(ok->activeInHierarchy());
    EXPECT_EQ(RectTransform::Of(*ok)->anchoredPosition(), (Vec2{0, -300}));
    EXPECT_EQ(RectTransform::Of(*ok)->sizeDelta(), (Vec2{300, 100}));  // the rest kept

    // Fields merge key by key: the colour the template gave stays.
    auto* text = ok->Find("Text")->GetComponent<Text>();
    EXPECT_EQ(text->text(), "확인");
    EXPECT_FLOAT_EQ(text->fontSize, 54);
    EXPECT_EQ(text->color, ParseHexColor("#112233"));
    // The override was addressed by the template's name, Icon, and renamed the object, so only the
    // new name can be found afterwards.
    EXPECT_EQ(ok->Find("Icon"), nullptr);
    EXPECT_FALSE(ok->Find("Icon_off")->activeSelf());
    // The bad Button entry on the same object does not keep its valid Image entry from being
    // applied.
    EXPECT_EQ(ok->Find("Box/Shine")->GetComponent<Image>()->color, ParseHexColor("#FFFFFFAA"));
    EXPECT_EQ(ok->Find("Badge/Count")->GetComponent<Text>()->text(), "3");  // a nested template
    // Children listed beside the overrides are added to the template's own and do not replace
    // them.
    EXPECT_EQ(ok->Find("Extra")->GetComponent<Text>()->text(), "덤");
    // An object path in overridden fields resolves from the template's root.
    EXPECT_EQ(ok->GetComponent<Button>()->targetGraphic.get(),
              ok->Find("Box/Shine")->GetComponent<Image>());

    // Comparing whole vectors fixes the number, the wording and the order of the warnings, so a
    // change to any message has to be made here too.
    EXPECT_EQ(warnings.seen,
              (std::vector<std::string>{
                  "Override of \"Nope\" in template Common/Button (in scenes/Lobby): no such "
                  "object",
                  "Override of \"Box/Shine\" in template Common/Button (in scenes/Lobby): the "
                  "object has no Button component"}));

    // The template itself is untouched: a plain instance reads as written.
    GameObject* plain = SceneLoader::Instantiate("Common/Button", parent);
    // This instance is made after the overridden one, so it would show "확인" if the merge had
    // written into the stored template.
    EXPECT_EQ(plain->Find("Text")->GetComponent<Text>()->text(), "버튼");
    EXPECT_TRUE(plain->Find("Icon")->activeSelf());
    EXPECT_EQ(plain->Find("Badge/Count")->GetComponent<Text>()->text(), "0");
    EXPECT_EQ(plain->GetComponent<Button>()->targetGraphic.get(),
              plain->Find("Icon")->GetComponent<Image>());
}

TEST_F(TemplateOverrideTest, AnOuterTemplatesOverridesWinOverAnInnerOnes) {
    assets.Template("Common/Dialog", R"({"name": "Dialog", "children": [
      {"template": "Common/Button", "name": "Btn_yes",
       "overrides": {"Text": {"components": {"Text": {"text": "예"}}}}}]})");
    Warnings warnings;
    // The outer paths pass through Btn_yes into the template nested there. The inner override sets
    // the text and the outer one the size, so both must hold, and "9" replaces the "0" that Badge
    // gives two templates further down.
    GameObject* dialog = SceneLoader::InstantiateJson(nlohmann::json::parse(R"({
      "template": "Common/Dialog",
      "overrides": {"Btn_yes/Text": {"components": {"Text": {"size": 60}}},
                    "Btn_yes/Badge/Count": {"components": {"Text": {"text": "9"}}}}})"));
    ASSERT_NE(dialog, nullptr);
    auto* text = dialog->Find("Btn_yes/Text")->GetComponent<Text>();
    EXPECT_EQ(text->text(), "예");
    EXPECT_FLOAT_EQ(text->fontSize, 60);
    EXPECT_EQ(dialog->Find("Btn_yes/Badge/Count")->GetComponent<Text>()->text(), "9");
    EXPECT_TRUE(warnings.seen.empty());
}

TEST_F(TemplateOverrideTest, EveryKeyNoReaderTookWarnsWithFileObjectAndKey) {
    // Mixes keys that readers take, such as "padding" and "gradientTop", with five that none does.
    // The misspelt ones differ by case, by a letter or by being cut short, and two of the five sit
    // inside overrides.
    assets.Scene("Header", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Header", "children": [
          {"name": "Text_title", "components": [{"type": "Text", "text": "제목", "fontsize": 40}]},
          {"name": "Row", "components": [
            {"type": "HorizontalLayoutGroup", "padding": [1, 2, 3, 4], "spacing": 8},
            {"type": "Image", "colour": "#FF0000", "gradientTop": "#FFFFFF"},
            {"type": "Tally", "counts": [1, 2], "extra": true}]},
          {"name": "Btn", "components": [
            {"type": "Button", "onClick": [{"target": "/Header", "call": "SetActive"}]}]},
          {"template": "Common/Button", "name": "Btn_ok",
           "overrides": {"Text": {"components": {"Text": {"txt": "확인"}}},
                         "Icon": {"activ": false}}}]}]}]})");
    Warnings warnings;
    // Unknown keys leave the load successful; they show up as warnings only.
    ASSERT_TRUE(SceneManager::LoadSceneNow("Header"));
    // The counts 1 and 2 add up to 3, so the stray "extra" key did not disturb the reader.
    EXPECT_EQ(runtime.scene().Find("Canvas/Header/Row")->GetComponent<Tally>()->total, 3);
    // The misspelt override key is expected first although it stands last in the file; the
    // component keys follow in file order. The last message gives its path from the placed
    // instance, Btn_ok/Text, and not from Canvas.
    EXPECT_EQ(
        warnings.seen,
        (std::vector<std::string>{
            "Unknown override key \"activ\" of \"Icon\" in template Common/Button (in "
            "scenes/Header)",
            "Unknown key \"fontsize\" of Text on Canvas/Header/Text_title in scenes/Header",
            "Unknown key \"colour\" of Image on Canvas/Header/Row in scenes/Header",
            "Unknown key \"extra\" of Tally on Canvas/Header/Row in scenes/Header",
            "Unknown key \"txt\" of Text on Btn_ok/Text in scenes/Header (an override of "
            "Common/Button)"}));
}

}  // namespace
