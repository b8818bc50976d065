/*
 * Passes the command line and build details to runApp.
 */
#include "app/App.h"
#include "app/BuildInfo.h"

int main(int argc, char** argv) {
    return koikoi::app::runApp(argc, argv, koikoi::app::thisBuild());
}
