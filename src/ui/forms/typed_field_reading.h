#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace gw {

// What a time or date field's text means, for the field to show: the value to store, or
// whether the text is not understood and the sentence that says how to type it.
class TypedFieldReading : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "time" (HH:MM) or "date" (YYYY-MM-DD); any other form takes the text as typed.
    Q_PROPERTY(QString form READ form WRITE setForm NOTIFY readingChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY readingChanged)
    // The stored form of the text; empty for blanks or a text that is not understood.
    Q_PROPERTY(QString value READ value NOTIFY readingChanged)
    // Not blank and not understood.
    Q_PROPERTY(bool unclear READ unclear NOTIFY readingChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY readingChanged)

public:
    explicit TypedFieldReading(QObject* parent = nullptr);

    QString form() const { return form_; }
    void setForm(const QString& form);
    QString text() const { return text_; }
    void setText(const QString& text);
    QString value() const { return value_; }
    bool unclear() const { return !problem_.isEmpty(); }
    QString problem() const { return problem_; }

Q_SIGNALS:
    void readingChanged();

private:
    void read();

    QString form_;
    QString text_;
    QString value_;
    QString problem_;
};

} // namespace gw
