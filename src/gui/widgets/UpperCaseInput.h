#pragma once

class QComboBox;

// What is typed into the combo box's edit field is shown and taken in upper case (the privilege
// basis codes are upper case).
namespace UpperCaseInput {
void install(QComboBox *combo);
}
