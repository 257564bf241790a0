/*
 * Shared helpers that fetch a data helper's constraints and defaults, alter and compare property
 * trees, and host a settings widget the way its owner does. Owner and Window both refer to a
 * widget they do not own, which must outlive them because their destructors still call it.
 */
#include "Owner.h"

namespace Zelnor::Test {

Conf::ConstraintMap ConstraintsOf(const std::string& key, const std::string& id)
{
    Conf::ConstraintMap constraints;
    CreateDataHelperAuto(key, id)->GetConstraints(constraints);
    return constraints;
}

Property DefaultsOf(const std::string& key, const std::string& id)
{
    return CreateDataHelperAuto(key, id)->GetDefaultData();
}

// Works on its own copy of the data. A constraint whose path is absent is skipped, so no node is
// added. A list takes precedence: for 1, 2, 5 the node gets 5, and the maximum counts only if the
// list is empty. With neither, the node stays as it is.
Property Varied(Property data, const Conf::ConstraintMap& constraints)
{
    for (const auto& [path, constraint] : constraints) {
        if (!data.ChildExistsByPath(path))
            continue;
        const Offer offer = OfferOf(*constraint);
        if (!offer.values.empty())
            data.ChildByPath(path).CopyDataFrom(offer.values.back());
        else if (offer.max)
            data.ChildByPath(path) = *offer.max;
    }
    return data;
}

Owner::Owner(Gui::ISettingsWidget& widget)
    : m_widget(widget)
{
    // Set before registering, so that the first notification already finds it. It captures this,
    // and the widget keeps this address too, so an Owner must stay where it was built.
    reaction = [this] { last = m_widget.GetData(); };
    m_widget.AddNotificationSink(this);
}

Owner::~Owner()
{
    m_widget.RemoveNotificationSink(this);
}

void Owner::Load(const Conf::ConstraintMap& constraints, const Property& data)
{
    m_widget.ResetControls();
    m_widget.SetConstraints(constraints);
    m_widget.SetData(data);
}

} // namespace Zelnor::Test

namespace Zelnor::Test {

// Recurses through arrays and compares the leaves by their data. Extra members of the actual tree
// are ignored, and an empty expected array demands nothing. A missing child is reported without
// stopping the check of its siblings.
void ExpectHolds(const Property& actual, const Property& expected, const std::string& path)
{
    if (expected.GetType() != PropertyTypes::Array) {
        EXPECT_TRUE(actual.HasSameData(expected))
            << path << ": " << testing::PrintToString(actual) << " instead of " << testing::PrintToString(expected);
        return;
    }
    for (const Property& child : expected) {
        const std::string childPath = path.empty() ? child.GetName() : JoinPath(path, child.GetName());
        if (actual.GetType() != PropertyTypes::Array || !actual.ChildExists(child.GetName()))
            ADD_FAILURE() << childPath << " is missing";
        else
            ExpectHolds(actual[child.GetName()], child, childPath);
    }
}

std::vector<Property> BuiltInCodecNodes(const std::string& codecKey, const std::string& codecId)
{
    std::vector<Property> nodes;
    for (const Conf::PresetPtr& preset : StandIn::BuiltInPresets().presets) {
        for (const Property& stream : preset->GetFormat()[Conf::IPreset::KEY_STREAMS]) {
            // Streams of another kind lack the key, so it is tested before the node is read.
            if (stream.ChildExists(codecKey)
                && stream[codecKey][Conf::IFormatCodec::TAG_CODEC_ID].HasSameData(Value(codecId)))
                nodes.push_back(stream[codecKey]);
        }
    }
    return nodes;
}

} // namespace Zelnor::Test

namespace Zelnor::Test {

Window::Window(QWidget& content)
    : m_content(content)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&content);
    layout->addStretch();
    Fit();
}

Window::~Window()
{
    // The content belongs to the test, not to the window.
    m_content.hide();
    // Qt deletes the children of a destroyed widget, and the layout made the content a child of
    // this window.
    m_content.setParent(nullptr);
}

void Window::Fit()
{
    // Pending layout requests have to be handled before the size hint is read; the second call
    // delivers what resizing and showing set off.
    ProcessEvents();
    resize(minimumSizeHint());
    Show(*this);
    ProcessEvents();
}

} // namespace Zelnor::Test
