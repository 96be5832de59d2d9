#include "app/game.h"

int main() {
    const Game game({});
}
