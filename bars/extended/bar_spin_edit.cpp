/*
 * Implements a numeric edit whose value lives in its text. Every written text is read back without
 * its prefix, using the locale's decimal separator, made whole when the type is integer, clamped
 * to the limits and written in display form. Value reads the committed text; FieldValue reads the
 * text of a field that is open. Changing the limits, the type or the prefix re-reads the value and
 * writes it again, so the text always matches the current format.
 */
#include "bars/extended/bar_spin_edit.h"

#include "bars/links/item_link.h"

#include <QLocale>

#include <cmath>

namespace bars {

char LocaleDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // A separator beyond ASCII cannot be typed into the field's character filter.
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? static_cast<char>(point.at(0).unicode()) : '.';
}

TcbBarSpinEdit::TcbBarSpinEdit(TcbBarManager* manager, QWidget* owner) : TcbBarEdit(manager, owner) {
    TcbBarEdit::SetText("0");
}

double TcbBarSpinEdit::Value() const { return ValueOf(Text()); }

SpinNumberFormat TcbBarSpinEdit::Format() const {
    // The separator is read anew on each call, so a change of locale affects the next format.
    SpinNumberFormat format = m_format;
    format.decimalSeparator = LocaleDecimalSeparator();
    return format;
}

void TcbBarSpinEdit::SetValue(double value) {
    // Infinities and NaN are no value: refused.
    if (!std::isfinite(value)) return;
    value = Limited(value);
    // The text is written only when the limited value differs from what it reads now.
    if (value != Value()) SetText(SpinDisplayText(value, Format()));
}

void TcbBarSpinEdit::SetText(const std::string& value) {
    // A text that does not read as a number keeps the current value, so the field never holds
    // anything but a formatted number.
    const double number = ReadAnyNumber(WithoutPrefix(value, m_format.prefix), LocaleDecimalSeparator()).value_or(Value());
    TcbBarEdit::SetText(SpinDisplayText(Limited(number), Format()));
}

double TcbBarSpinEdit::FieldValue() const { return ValueOf(CurText()); }

void TcbBarSpinEdit::SetFieldValue(double value) {
    if (!std::isfinite(value)) return;
    value = Limited(value);
    if (value != FieldValue()) SetCurText(SpinDisplayText(value, Format()));
}

void TcbBarSpinEdit::SetIncrement(double value) {
    if (!std::isfinite(value)) return;
    value = MakeWhole(value, ValueType());
    // An integer step below 1, or a float step of zero or less, becomes 1.
    if (ValueType() == svtInteger ? value < 1 : value <= 0) value = 1;
    m_increment = value;
}

void TcbBarSpinEdit::SetMinValue(double value) {
    if (!std::isfinite(value)) return;
    value = MakeWhole(value, ValueType());
    if (value == m_minValue) return;
    m_minValue = value;
    // Raising the minimum above the maximum pulls the maximum up with it; SetMaxValue does the
    // reverse.
    if (m_maxValue < m_minValue) m_maxValue = m_minValue;
    LimitsChanged();
}

void TcbBarSpinEdit::SetMaxValue(double value) {
    if (!std::isfinite(value)) return;
    value = MakeWhole(value, ValueType());
    if (value == m_maxValue) return;
    m_maxValue = value;
    if (m_minValue > m_maxValue) m_minValue = m_maxValue;
    LimitsChanged();
}

void TcbBarSpinEdit::LimitsChanged() {
    // Both the committed and the open values are clamped again to the new limits.
    SetValue(Value());
    SetFieldValue(FieldValue());
}

void TcbBarSpinEdit::SetValueType(TcbBarSpinEditValueType value) {
    if (value == ValueType()) return;
    // Both values are read before the type changes, because ValueOf reads them in the current
    // format.
    const double remembered = Value();
    const double rememberedField = FieldValue();
    m_format.valueType = value;
    // Going to float needs no rounding, so the limits and texts stay as they are.
    if (value == svtFloat) return;
    // The step and the limits are made whole again. The setters return early when a value is
    // unchanged, so the texts are rewritten below.
    SetIncrement(m_increment);
    SetMinValue(m_minValue);
    SetMaxValue(m_maxValue);
    // Written even when the number reads the same: "0.5" is no integer at all and reads as
    // MinValue, 0, yet must become "0". An empty open field still counts as MinValue.
    if (const std::string text = SpinDisplayText(Limited(remembered), Format()); text != Text()) SetText(text);
    const std::string field = SpinDisplayText(Limited(rememberedField), Format());
    if (const std::string shown = CurText(); !shown.empty() && field != shown) SetCurText(field);
}

void TcbBarSpinEdit::SetPrefix(const std::string& value) {
    // The value is read with the old prefix, which ValueOf strips, before the new prefix changes
    // the format.
    const double value0 = Value();
    m_format.prefix = value;
    TcbBarEdit::SetText(SpinDisplayText(value0, Format()));
}

void TcbBarSpinEdit::SetPrefixPlace(TcbBarSpinEditPrefixPlace value) {
    const double value0 = Value();
    m_format.prefixPlace = value;
    TcbBarEdit::SetText(SpinDisplayText(value0, Format()));
}

void TcbBarSpinEdit::Step(TcbBarSpinEditButton button) {
    if (button == sbNone) return;
    // The step acts on the open field's value, which SetFieldValue then clamps to the limits.
    SetFieldValue(FieldValue() + (button == sbUp ? m_increment : -m_increment));
    if (OnButtonClick) OnButtonClick(*this, button);
}

bool TcbBarSpinEdit::AcceptsChar(char32_t c) const {
    if ((c >= U'0' && c <= U'9') || c == U'\b') return true;
    if (c == U'-') return m_minValue < 0;
    if (c == static_cast<unsigned char>(LocaleDecimalSeparator())) return ValueType() == svtFloat;
    return false;
}

}  // namespace bars
