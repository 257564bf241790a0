/*
 * Shows bitrates and sample rates in thousands and reads such text back into units. FormatValue
 * and Parse share the unit text and a list of markers, which are values shown as a fixed text.
 * Both search the markers before they treat the input as a number, in the order in which
 * AddMarkerValue received them, so the first match wins.
 */
#include <Gui/UIValueFormatter.h>

#include <QRegularExpression>

#include <limits>

namespace Zelnor::Gui {

using Core::Property;

namespace {

/// Shows an integer in thousands. It moves the decimal point in the text, so no digit is ever lost.
class ThousandsFormatter final : public UIValueFormatter
{
public:
    explicit ThousandsFormatter(std::string unit)
        : m_unit(std::move(unit))
    {}

    std::string FormatValue(const Property& value) const override
    {
        for (const auto& [marker, text] : m_markers) {
            if (marker.HasSameData(value))
                return text;
        }
        if (value.GetType() != PropertyTypes::Int64)
            return Core::PropertyValueToString(value);

        const long long number = value.GetInt64();
        // The sign is written apart because -500 / 1000 is 0 and would lose it. Adding 1000 and
        // dropping the first digit keeps leading zeros: 44056 gives 1056, then 056, and the text
        // 44.056.
        std::string text = (number < 0 ? "-" : "") + std::to_string(std::abs(number / 1000)) + '.'
                           + std::to_string(1000 + std::abs(number % 1000)).substr(1);
        // The point stops the trimming, so 100000 goes from 100.000 to "100." and then to "100".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text + m_unit;
    }

    Property Parse(const std::string& text, PropertyTypes type) const override
    {
        for (const auto& [marker, markerText] : m_markers) {
            if (markerText == text && marker.GetType() == type)
                return marker;
        }
        switch (type) {
        case PropertyTypes::Int64:
            return {"", ToUnits(text)};
        case PropertyTypes::Double:
            return {"", static_cast<double>(ToUnits(text))};
        case PropertyTypes::String:
            return {"", text};
        default:
            BOOST_THROW_EXCEPTION(Core::MethodIsNotApplicable() << Core::PropertyException::TagMethodName("Parse")
                                                                << Core::PropertyException::TagPropertyType(type));
        }
    }

    void AddMarkerValue(const Property& value, const std::string& text) override
    {
        m_markers.emplace_back(value, text);
    }

private:
    long long ToUnits(const std::string& text) const
    {
        static const QRegularExpression syntax(QStringLiteral(R"(^([+-]?)(\d*)(?:\.(\d*))?$)"));
        const QString number = QString::fromStdString(text).remove(QString::fromStdString(m_unit)).trimmed();
        const QRegularExpressionMatch match = syntax.match(number);
        if (!match.hasMatch())
            return 0;

        // Padded or cut to three digits, the fraction joins the whole part without floating-point
        // arithmetic: 44.1 gives 44 and 100, hence 44100, while 1.2345 is cut to 1234.
        const QString thousandths = match.captured(3).leftJustified(3, QLatin1Char('0'), true);
        bool fits = false;
        const long long units = QString(match.captured(1) + match.captured(2) + thousandths).toLongLong(&fits);
        if (fits)
            return units;
        using Limits = std::numeric_limits<long long>;
        // The pattern admits just a sign and digits here, so the conversion fails only on
        // overflow, and the result is the limit on the number's side of zero.
        return number.startsWith(QLatin1Char('-')) ? Limits::min() : Limits::max();
    }

    std::string m_unit;
    std::vector<std::pair<Property, std::string>> m_markers;
};

} // namespace

UIValueFormatter* CreateBitrateUIValueFormatter()
{
    return new ThousandsFormatter("");
}

UIValueFormatter* CreateSampleRateUIValueFormatter()
{
    return new ThousandsFormatter(" kHz");
}

} // namespace Zelnor::Gui
