#pragma once
// The BMI field's colours for its band: the band's background with a text colour that reads on
// it, or the field's own colours for the normal band.

class QLineEdit;
enum class BmiBand;

void ShowBmiBand(QLineEdit& field, BmiBand band);
