// A label of a fixed width whose text, grown in translation, is cut with "…" to fit, the whole text then its tooltip.
#pragma once

#include <QLabel>
#include <QString>

namespace vg::ui {

class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent, const QString& text = {});

    void SetWholeText(const QString& text);
    const QString& WholeText() const { return whole_; }
    // What the label shows, said in its tooltip, after the whole text where that is cut.
    void SetExplanation(const QString& explanation);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Elide();

    QString whole_;
    QString explanation_;
};

}  // namespace vg::ui
