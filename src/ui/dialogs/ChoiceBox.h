// A combo box that a screen reader reads with its choice: Orca 43 on Qt 6.4 says a box's value only from its text.
#pragma once

#include <QComboBox>

namespace vg::ui {

class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceBox(QWidget* parent);
};

}  // namespace vg::ui
