
// End of a fragment phase: the phase's last node (INPUT) gives the pixel.
void main()
{
	FragColor = INPUT(tc);
}
