#!/usr/bin/env python3
"""Prints the accessible tree of a running application, one object a line."""
import sys

import gi
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi


def walk(node, depth):
    state = node.get_state_set()
    flags = [s for s in ('focused', 'enabled') if state.contains(getattr(Atspi.StateType, s.upper()))]
    print('  ' * depth + f'{node.get_role_name()} "{node.get_name()}" {" ".join(flags)}')
    for i in range(node.get_child_count()):
        walk(node.get_child_at_index(i), depth + 1)


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else 'kolvane'
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_name() == name:
            walk(app, 0)
            return 0
    print(f'{name}: not on the accessibility bus', file=sys.stderr)
    return 1


if __name__ == '__main__':
    sys.exit(main())
