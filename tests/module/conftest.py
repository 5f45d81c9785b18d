import pytest

from simulator.receiver import Receiver

# 2027-01-15, 08:00:00 UTC.
NOW = 1_800_000_000


@pytest.fixture
def box():
    return Receiver(NOW)


@pytest.fixture(params=["hd", "full-hd"])
def box_in_each_layout(request):
    return Receiver(NOW, full_hd=request.param == "full-hd")
