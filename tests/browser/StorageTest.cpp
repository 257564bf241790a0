// The browser over a storage that does the odd things that a host's storage may do: report a change from
// inside a read, fail once or every time with any exception, hand out a null or a preset that cannot be read.

#include "Browser.h"

#include <support/TabsMatch.h>
#include <support/WrappedStorage.h>

#include <Conf/Exception.h>
#include <Core/RefCounted.h>

#include <map>

namespace Zelnor::Test {
namespace {

using Method = WrappedStorage::Method;

/// A preset that answers as another, except that one of its methods fails.
class FailingPreset final : public RefCounted<Conf::IPreset>
{
public:
    enum class Fails { Id, Extension, StreamCount, Stream };

    FailingPreset(Conf::PresetPtr inner, Fails fails)
        : m_inner(std::move(inner))
        , m_fails(fails)
    {}

    std::string GetId() const override
    {
        FailIf(Fails::Id);
        return m_inner->GetId();
    }
    void SetId(const std::string& /*id*/) override { throw std::logic_error("a stored preset does not change"); }
    Core::Property GetData() const override { return m_inner->GetData(); }
    const Core::Property& GetFormat() const override { return m_inner->GetFormat(); }
    std::string GetExtension() const override
    {
        FailIf(Fails::Extension);
        return m_inner->GetExtension();
    }
    std::string GetName() const override { return m_inner->GetName(); }
    void SetName(const std::string& /*name*/) override { throw std::logic_error("a stored preset does not change"); }
    const Core::Property& GetStream(unsigned index) const override
    {
        if (m_fails == Fails::Stream && index + 1 == m_inner->GetStreamCount())
            throw std::runtime_error("the stream cannot be read");
        return m_inner->GetStream(index);
    }
    unsigned GetStreamCount() const override
    {
        FailIf(Fails::StreamCount);
        return m_inner->GetStreamCount();
    }
    void SetStream(unsigned /*index*/, const Core::Property& /*stream*/) override {}
    void SetFormat(const Core::Property& /*format*/) override {}
    void AddTag(const std::string& /*tag*/) override {}
    void GetTags(std::list<std::string>& tags) const override { m_inner->GetTags(tags); }
    bool HasTag(const std::string& tag) const override { return m_inner->HasTag(tag); }
    void RemoveTag(const std::string& /*tag*/) override {}

private:
    void FailIf(Fails which) const
    {
        if (m_fails == which)
            BOOST_THROW_EXCEPTION(Conf::ConfException() << TagDescription("the preset cannot be read"));
    }

    Conf::PresetPtr m_inner;
    Fails m_fails;
};

/// What the storage does when it is asked.
enum class Act {
    /// Reports a change that it did not make.
    Announce,
    /// Finds a new preset and reports it.
    Grow,
    /// Loses a user preset and reports it.
    Shrink,
    /// Fails with an exception of the host's own.
    ThrowHost,
    /// Fails with a standard exception.
    ThrowPlain,
};

struct Case
{
    std::string name;
    Method method = Method::GetPresets;
    Act act = Act::Announce;
    bool always = false;
    /// Instead of a method that acts: what becomes of the preset "mp4-720p" in every answer, or of the list.
    std::function<Conf::PresetPtr(const Conf::PresetPtr&)> distortPreset;
    std::function<void(Conf::PresetList&)> distortPresets;
};

void PrintTo(const Case& c, std::ostream* stream)
{
    *stream << c.name;
}

std::vector<Case> Cases()
{
    const std::pair<Method, const char*> methods[] = {
        {Method::GetPresets, "GetPresets"},           {Method::GetGroupTags, "GetGroupTags"},
        {Method::GetPresetsByTag, "GetPresetsByTag"}, {Method::GetPreset, "GetPreset"},
        {Method::LocalizedName, "PresetName"},        {Method::GroupName, "GroupName"},
    };
    const std::tuple<Act, bool, const char*> acts[] = {
        {Act::Announce, false, "AnnouncesOnce"},
        {Act::Announce, true, "AnnouncesAlways"},
        {Act::Grow, false, "Grows"},
        {Act::Shrink, false, "Shrinks"},
        {Act::ThrowHost, false, "ThrowsItsOwnOnce"},
        {Act::ThrowHost, true, "ThrowsItsOwnAlways"},
        {Act::ThrowPlain, false, "ThrowsPlainOnce"},
        {Act::ThrowPlain, true, "ThrowsPlainAlways"},
    };
    std::vector<Case> cases;
    for (const auto& [method, methodName] : methods) {
        for (const auto& [act, always, actName] : acts)
            cases.push_back({std::string(methodName) + actName, method, act, always, {}, {}});
    }

    const auto failing = [](FailingPreset::Fails fails) {
        // One broken preset for the whole test, so that every answer hands out the same.
        return [fails, broken = std::make_shared<std::map<const Conf::IPreset*, Conf::PresetPtr>>()](
                   const Conf::PresetPtr& preset) -> Conf::PresetPtr {
            if (preset->GetId() != "mp4-720p")
                return preset;
            Conf::PresetPtr& made = (*broken)[preset.get()];
            if (!made)
                made = new FailingPreset(preset, fails);
            return made;
        };
    };
    cases.push_back({"PresetIdFails", {}, {}, true, failing(FailingPreset::Fails::Id), {}});
    cases.push_back({"PresetExtensionFails", {}, {}, true, failing(FailingPreset::Fails::Extension), {}});
    cases.push_back({"PresetStreamCountFails", {}, {}, true, failing(FailingPreset::Fails::StreamCount), {}});
    cases.push_back({"PresetStreamFails", {}, {}, true, failing(FailingPreset::Fails::Stream), {}});
    cases.push_back({"APresetIsNullInEveryAnswer",
                     {},
                     {},
                     true,
                     [](const Conf::PresetPtr& preset) { return preset->GetId() == "mp4-720p" ? nullptr : preset; },
                     {}});
    cases.push_back({"TheListHoldsANull", {}, {}, true, {}, [](Conf::PresetList& presets) {
                         presets.insert(presets.begin() + static_cast<long>(presets.size() / 2), nullptr);
                     }});
    return cases;
}

class Storage : public Browser, public testing::WithParamInterface<Case>
{
protected:
    Storage()
    {
        // A history of a built-in and a user preset; the user's presets, for the storage to lose.
        for (int i = 0; i < 8; ++i)
            SaveUserPreset("Mine " + std::to_string(i), i % 2 ? "mp3-320" : "avi-720p");
        browser->AddPresetToLastUsedHistory("mp4-720p");
        browser->AddPresetToLastUsedHistory(storage->GetPresets().back()->GetId());
        odd->before = [this](Method method, const std::string& argument) { Act(method, argument); };
        // What the storage hands out stays odd, also while the tabs are compared with it.
        odd->distortPreset = GetParam().distortPreset;
        odd->distortPresets = GetParam().distortPresets;
    }

    /// Runs \a step with the case's storage behaviour, then expects the tabs to match the storage.
    void Step(const std::string& what, const std::function<void()>& step, bool lastUsedOnly = false)
    {
        SCOPED_TRACE(what);
        const std::map<std::string, std::vector<std::string>> before = Rows();
        m_calls.clear();
        m_failed = {};
        m_failed.lastUsedOnly = lastUsedOnly;
        m_listFailed = false;
        m_acted = false;
        Arm(true);
        step();
        Arm(false);

        if (m_listFailed) {
            // The browser cannot tell what changed: it keeps what it showed.
            EXPECT_EQ(Rows(), before);
        } else {
            EXPECT_EQ(TabsMismatch(*browser, *odd, m_failed), "");
        }
        // The next refill of a storage that answers shows everything again.
        browser->LoadPresets();
        EXPECT_EQ(TabsMismatch(*browser, *odd), "");
    }

    /// The ids, or tags, of every tree's rows.
    std::map<std::string, std::vector<std::string>> Rows() const
    {
        std::map<std::string, std::vector<std::string>> rows;
        for (const char* name : {"lastUsedTree", "formatsTree", "devicesTree", "imagesTree", "searchTree"}) {
            QTreeWidget* tree = Tree(name);
            for (QTreeWidgetItem* row : PresetRows(tree))
                rows[name].push_back(IdOf(row));
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                rows[name].push_back(tree->topLevelItem(i)->data(0, Gui::GroupTagRole).toString().toStdString());
        }
        return rows;
    }

    void Arm(bool armed) { m_armed = armed; }

    std::string UserIdNamed(const std::string& name) const
    {
        for (const Conf::PresetPtr& preset : storage->GetPresets()) {
            if (preset->HasTag(Conf::IPreset::KEY_USER_PRESET) && preset->GetName() == name)
                return preset->GetId();
        }
        return {};
    }

    const boost::intrusive_ptr<WrappedStorage> odd{new WrappedStorage(storage)};

private:
    void Act(Method method, const std::string& argument)
    {
        const Case& c = GetParam();
        if (!m_armed || c.distortPreset || c.distortPresets || method != c.method)
            return;
        // Once: at the second call of the method in the step, inside a fill; the list is read once.
        const int call = ++m_calls[method];
        if (!c.always && (m_acted || call < (method == Method::GetPresets ? 1 : 2)))
            return;
        m_acted = true;

        switch (c.act) {
        case Act::Announce:
            odd->Announce(true);
            return;
        case Act::Grow:
            // The wrapped storage reports it through the wrapper, from inside this call.
            odd->inner->SetPreset(Named(CopyOf(BuiltIn("mp3-320")), "Found " + std::to_string(++m_found)));
            return;
        case Act::Shrink:
            if (const Conf::PresetPtr mine = odd->inner->GetPreset(UserIdNamed("Mine " + std::to_string(m_lost++))))
                odd->inner->DeletePreset(mine);
            return;
        case Act::ThrowHost:
        case Act::ThrowPlain:
            m_failed.Note(method, argument);
            m_listFailed = m_listFailed || method == Method::GetPresets;
            if (c.act == Act::ThrowHost)
                BOOST_THROW_EXCEPTION(Core::IOException() << TagDescription("the storage is busy"));
            throw std::runtime_error("the disk is gone");
        }
    }

    static Conf::EditablePresetPtr Named(Conf::EditablePresetPtr preset, const std::string& name)
    {
        preset->SetName(name);
        return preset;
    }

    bool m_armed = false;
    bool m_acted = false;
    bool m_listFailed = false;
    std::map<Method, int> m_calls;
    Unreadable m_failed;
    int m_found = 0;
    int m_lost = 0;
};

// After every refill, whatever the storage did during it, the tabs hold what the storage's presets give, with
// exactly what could not be read left out; the storage and the host see no failure.
TEST_P(Storage, TheTabsMatchTheStorageAfterEveryRefill)
{
    Step("binding", [this] { browser->Initialize(odd); });
    browser->ShowFormats();
    Step("a new preset", [this] { SaveUserPreset("Saved"); });
    browser->ShowDevices();
    Step("a deleted preset", [this] { storage->DeletePreset(storage->GetPreset(UserIdNamed("Saved"))); });
    browser->ShowImages();
    Step("a redraw", [this] { browser->Redraw(); });
    browser->ShowLastUsed();
    Step("a reload", [this] { browser->LoadPresets(); });
    SearchField()->setText("mp");
    std::optional<OtherLanguage> language;
    Step("a language change", [&language] { language.emplace(); });
    Step(
        "a use", [this] { browser->AddPresetToLastUsedHistory("mp3-192"); }, true);
    Step("the language back", [&language] { language.reset(); });
}

INSTANTIATE_TEST_SUITE_P(Odd, Storage, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// A refill that could not read the list keeps the rows as they were; the next refill of the rows, also one
// that would make them from the list read last (a redraw, a new language), reads the list again.
TEST_F(Browser, TheRefillAfterAFailedReadOfTheListReadsItAgain)
{
    const std::vector<std::pair<std::string, std::function<void()>>> refills{
        {"a redraw", [this] { browser->Redraw(); }},
        {"a language change", [] { OtherLanguage language; }},
        {"a use", [this] { browser->AddPresetToLastUsedHistory("mp3-192"); }},
    };
    const boost::intrusive_ptr<WrappedStorage> odd{new WrappedStorage(storage)};
    browser->Initialize(odd);
    for (const auto& [what, refill] : refills) {
        SCOPED_TRACE(what);
        const std::string gone = SaveUserPreset("Gone")->GetId();
        SaveUserPreset("Kept");
        bool failed = false;
        odd->before = [&failed](Method method, const std::string& /*argument*/) {
            if (method == Method::GetPresets && !failed) {
                failed = true;
                throw std::runtime_error("the disk is gone");
            }
        };
        storage->DeletePreset(storage->GetPreset(gone));
        ASSERT_TRUE(failed);
        odd->before = nullptr;

        refill();
        EXPECT_EQ(TabsMismatch(*browser, *odd), "");
        for (const Conf::PresetPtr& preset : storage->GetPresets()) {
            if (preset->HasTag(Conf::IPreset::KEY_USER_PRESET))
                storage->DeletePreset(preset);
        }
    }
}

} // namespace
} // namespace Zelnor::Test
