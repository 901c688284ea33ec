#include "app/orvanta_application.h"
#include "ui/llform.h"

int main(int argc, char* argv[]) {
    orvanta::TOrvantaApplication application(argc, argv);
    orvanta::TLLFrm window;
    window.show();
    return application.exec();
}
