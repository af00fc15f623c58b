#include "ui/forms/typed_field_reading.h"

#include "core/texts.h"
#include "core/typed_fields.h"

namespace gw {

TypedFieldReading::TypedFieldReading(QObject* parent) : QObject(parent) {}

void TypedFieldReading::setForm(const QString& form) {
    if (form == form_)
        return;
    form_ = form;
    read();
}

void TypedFieldReading::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    read();
}

void TypedFieldReading::read() {
    const bool time = form_ == u"time";
    if (!time && form_ != u"date") {
        value_ = text_;
        problem_.clear();
        Q_EMIT readingChanged();
        return;
    }
    const TypedForm form = time ? TypedForm::time : TypedForm::date;
    const std::string typed = text_.toStdString();
    const auto stored = readTypedField(form, typed);
    value_ = stored ? QString::fromStdString(*stored) : QString();
    const auto problem = typedFieldProblem(form, typed);
    problem_ = problem
                   ? QString::fromStdString(t(*problem, {{"text", text_.trimmed().toStdString()}}))
                   : QString();
    Q_EMIT readingChanged();
}

} // namespace gw
