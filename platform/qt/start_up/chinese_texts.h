// The toolkit's own texts (edit menus, standard buttons) in Simplified Chinese.
#pragma once

class QTranslator;

// The translator is installed when Qt's Chinese texts are there; it must
// outlive the application object's use of it.
void UseChineseTexts(QTranslator& translator);
