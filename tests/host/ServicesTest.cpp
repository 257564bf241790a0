/*
 * Exercises four independent services at their edges: number formatting, stored settings, the
 * alert box and aspect conversion. Where a service works in two directions, the test runs both and
 * expects the starting value back. The settings are read back through a second object on a copied
 * file, so that the first object's memory cannot answer for the disk.
 */
#include <support/Support.h>

#include <App/AlertBox.h>
#include <Conf/IFormatCodecVideo.h>
#include <Gui/UIValueFormatter.h>

namespace Zelnor::Test {
namespace {

TEST(Formatters, AreExactInBothDirections)
{
    using Limits = std::numeric_limits<long long>;
    const std::unique_ptr<Gui::UIValueFormatter> bitrate(Gui::CreateBitrateUIValueFormatter());
    // The text is the value divided by 1000 without trailing zeros: 4750 gives "4.75" and -5 gives
    // "-0.005". The two limits have 19 digits, more than a double can hold, so they fail if
    // floating point is used.
    const std::map<long long, std::string> texts{{4750, "4.75"},
                                                 {128000, "128"},
                                                 {100000000, "100000"},
                                                 {0, "0"},
                                                 {-5, "-0.005"},
                                                 {Limits::max(), "9223372036854775.807"},
                                                 {Limits::min(), "-9223372036854775.808"}};
    for (const auto& [value, text] : texts) {
        EXPECT_EQ(bitrate->FormatValue(Value(value)), text);
        EXPECT_EQ(bitrate->Parse(text, PropertyTypes::Int64), Value(value));
    }
    // Text without a number reads as 0, while a number beyond the range stops at the maximum and
    // does not wrap.
    EXPECT_EQ(bitrate->Parse("many", PropertyTypes::Int64), Value(0));
    EXPECT_EQ(bitrate->Parse("99999999999999999999", PropertyTypes::Int64), Value(Limits::max()));

    const std::unique_ptr<Gui::UIValueFormatter> rate(Gui::CreateSampleRateUIValueFormatter());
    // The caption given as the second argument is what gets shown, not the name of the property.
    rate->AddMarkerValue(Property("Auto", -1), "Same");
    EXPECT_EQ(rate->FormatValue(Value(-1)), "Same");
    EXPECT_EQ(rate->FormatValue(Value(11025)), "11.025 kHz");
    EXPECT_EQ(rate->Parse("11.025 kHz", PropertyTypes::Int64), Value(11025));
}

TEST(ApplicationSettings, AreOnDiskAsSoonAsTheyAreSet)
{
    // A leading @, commas, quotes and line breaks all have a meaning in an INI file and need
    // escaping.
    const std::string text = "@a, \"b\"\n🎬";
    const auto settings = App::Application::Instance().GetSettings();
    settings->SetBool("flag", false);
    settings->SetString("text", text);

    // QSettings caches by path, so only a copy of the file shows what another process would read.
    WriteFile(DataFolder() + "/copy.ini", ReadFile(DataFolder() + "/settings.ini"));
    const App::ApplicationSettings restarted(DataFolder() + "/copy.ini");
    EXPECT_FALSE(restarted.GetBool("flag", true));
    EXPECT_EQ(restarted.GetString("text", ""), text);
    EXPECT_TRUE(restarted.GetBool("missing", true));
    // A stored text that is not a number yields the caller's default.
    EXPECT_EQ(restarted.GetInt("text", 7), 7);
}

TEST(AlertBox, ShowsPlainTextAndAlwaysHasAButton)
{
    // Asking for no button still yields Ok, so the box can be closed.
    const App::AlertBox box(App::AlertBox::Level::Warning, "", "<b>x</b>", QMessageBox::NoButton, nullptr, Qt::Dialog);
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
}

TEST(Aspects, ConvertBothWaysInLowestTerms)
{
    unsigned x = 0;
    unsigned y = 0;
    // With a height of 0 there is no ratio to compute, and both results must be 0.
    Conf::IFormatCodecVideo::PixelToFrameAspect(720, 0, 1, 1, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(0U, 0U));
    // 4/3 times 576/720 is 2304/2160, which reduces to 16/15; the call below goes back the same
    // way.
    Conf::IFormatCodecVideo::FrameToPixelAspect(720, 576, 4, 3, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(16U, 15U));
    Conf::IFormatCodecVideo::PixelToFrameAspect(720, 576, 16, 15, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(4U, 3U));
}

} // namespace
} // namespace Zelnor::Test
