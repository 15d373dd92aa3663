#pragma once
// Form of the slave container page: the EQ chart with its Reset button above
// one row of fixed height: the input block, the host of the detail pages, the
// output block and the main meter. Every object is reachable through the
// member of its object name.
#include "containerform.h"

class Ui_Slavemainview
{
public:
    CONTAINER_FORM_MEMBERS
    QWidget *widget_control = nullptr;

    void setupUi(QWidget *Slavemainview);
    void retranslateUi(QWidget *Slavemainview);
};

namespace Ui {
class Slavemainview : public Ui_Slavemainview
{
};
} // namespace Ui
