/*
 * Holds the widget pointers of one page, which become usable once setupUi has run on the page's
 * widget; until then each of them is null. Callers reach a control directly through its member, so
 * the member names are the interface that the page code depends on. The class declares no
 * destructor and deletes nothing itself. Setting the texts is a separate call from building the
 * widgets.
 */
#pragma once
// Form of the slave unit's digital channel page: title row, a bar with the
// (hidden) MP3 button and the eight OUT buttons, and the scrolling strip of
// the EQ and compressor sections. Built from the form kit.
class QFrame;
// Forward declarations are enough because only pointers are stored here. Code that calls into a
// control must include that control's own header.
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;
class DComboBox;
class DDoubleSpinBox;
class DSlider;

class Ui_SlaveDigitalView
{
public:
    QVBoxLayout *verticalLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QFrame *line_3 = nullptr, *line_4 = nullptr, *line_5 = nullptr;
    QLabel *label_title = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QFrame *line_6 = nullptr, *line_7 = nullptr, *line_8 = nullptr;
    QFrame *frame = nullptr;
    QHBoxLayout *horizontalLayout_8 = nullptr;
    QToolButton *MP3_USB = nullptr;
    QFrame *frame_send_2 = nullptr;
    QHBoxLayout *horizontalLayout_11 = nullptr;
    // These are eight separate members and not an array, so code that loops over the OUT buttons
    // needs its own list of them in order.
    QToolButton *toolButton_to_SUB1 = nullptr, *toolButton_to_SUB2 = nullptr, *toolButton_to_SUB3 = nullptr,
                *toolButton_to_SUB4 = nullptr, *toolButton_to_SUB5 = nullptr, *toolButton_to_SUB6 = nullptr,
                *toolButton_to_SUB7 = nullptr, *toolButton_to_SUB8 = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QHBoxLayout *horizontalLayout_24 = nullptr;

    // EQ section
    QFrame *frame_EQ = nullptr;
    QLabel *label_EQ_T = nullptr;
    QToolButton *toolButton_eq_sw = nullptr;
    QLabel *label_HPF_T = nullptr, *label_LCut = nullptr;
    DComboBox *comboBox_L = nullptr;
    DSlider *horizontalSlider_LCut = nullptr;
    QLabel *label_LPF_T = nullptr, *label_HCut = nullptr;
    DComboBox *comboBox_H = nullptr;
    DSlider *horizontalSlider_HCut = nullptr;
    QLabel *label_GAIN_T = nullptr, *label_FREQ_T = nullptr, *label_Q_T = nullptr;
    QFrame *frame_EQ1 = nullptr, *frame_EQ2 = nullptr, *frame_EQ3 = nullptr, *frame_EQ4 = nullptr,
           *frame_EQ5 = nullptr;
    QLabel *label_18 = nullptr, *label_19 = nullptr, *label_20 = nullptr, *label_21 = nullptr, *label_22 = nullptr;
    // Only bands 1 and 5 have pass and ls buttons, while the gain, frequency and Q fields run from
    // 1 to 5. A loop over all five bands has to treat 2 to 4 differently here.
    QToolButton *toolButton_pass1 = nullptr, *toolButton_ls1 = nullptr, *toolButton_pass5 = nullptr,
                *toolButton_ls5 = nullptr;
    QLineEdit *lineEdit_EQ_DB1 = nullptr, *lineEdit_EQ_DB2 = nullptr, *lineEdit_EQ_DB3 = nullptr,
              *lineEdit_EQ_DB4 = nullptr, *lineEdit_EQ_DB5 = nullptr;
    QLineEdit *lineEdit_EQ_Freq1 = nullptr, *lineEdit_EQ_Freq2 = nullptr, *lineEdit_EQ_Freq3 = nullptr,
              *lineEdit_EQ_Freq4 = nullptr, *lineEdit_EQ_Freq5 = nullptr;
    DDoubleSpinBox *doubleSpinBox_Q1 = nullptr, *doubleSpinBox_Q2 = nullptr, *doubleSpinBox_Q3 = nullptr,
                   *doubleSpinBox_Q4 = nullptr, *doubleSpinBox_Q5 = nullptr;
    DSlider *horizontalSlider_DB1 = nullptr, *horizontalSlider_DB2 = nullptr, *horizontalSlider_DB3 = nullptr,
            *horizontalSlider_DB4 = nullptr, *horizontalSlider_DB5 = nullptr;

    // compressor section
    QFrame *frame_limiter = nullptr;
    QLabel *label_COMP_T = nullptr;
    QToolButton *toolButton_comp_sw = nullptr;
    QLabel *label_Attack_T = nullptr, *label_Start_time = nullptr;
    DSlider *horizontalSlider_Start_time = nullptr;
    QLabel *label_Release_T = nullptr, *label_release = nullptr;
    DSlider *horizontalSlider_release = nullptr;
    QLabel *label_Limit_T = nullptr, *label_Limiter = nullptr;
    DSlider *horizontalSlider_Limiter = nullptr;
    QLabel *label_Ratio_T = nullptr, *label_ratio = nullptr;
    DSlider *horizontalSlider_ratio = nullptr;

    // Must run before any member is dereferenced.
    void setupUi(QWidget *SlaveDigitalView);
    void retranslateUi(QWidget *SlaveDigitalView);
};

namespace Ui {
// Adds nothing to the base; it gives the form the Ui:: name under which a page header can
// forward-declare it.
class SlaveDigitalView : public Ui_SlaveDigitalView
{
};
} // namespace Ui
