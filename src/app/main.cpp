#include "app/App.h"

int main(int argc, char** argv) { return koikoi::app::runApp(argc, argv); }
