"""The compiler's check and fail, as the compiler tests give them: a stop raises Stop, so that a
test can see which rule stopped the rebuild."""


class Stop(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Stop(message)


def fail(message):
    raise Stop(message)
