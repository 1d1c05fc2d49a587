// A planted fault for check_layers: the platform layer drawing widgets.
#include <QWidget>
