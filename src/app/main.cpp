#include "engine/core/Log.h"

int main() {
  engine::log::Init();
  return 0;
}
